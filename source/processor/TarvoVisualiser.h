#pragma once

#include <juce_audio_utils/juce_audio_utils.h>

/** The processor's waveform display: a juce::AudioVisualiserComponent that the
    editor shows. Every change of its channel record happens on the message thread. */
class TarvoVisualiser : public juce::AudioVisualiserComponent
{
public:
    explicit TarvoVisualiser (int initialNumChannels);
    ~TarvoVisualiser() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TarvoVisualiser)
};
