#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class Tarvo3AudioProcessor;

/** The plug-in's window. */
class Tarvo3AudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit Tarvo3AudioProcessorEditor (Tarvo3AudioProcessor& processor);
    ~Tarvo3AudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;

private:
    Tarvo3AudioProcessor& audioProcessor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tarvo3AudioProcessorEditor)
};
