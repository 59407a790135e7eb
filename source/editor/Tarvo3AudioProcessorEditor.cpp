#include "editor/Tarvo3AudioProcessorEditor.h"

#include "processor/Tarvo3AudioProcessor.h"

namespace
{
    constexpr int defaultWidth = 800;
    constexpr int defaultHeight = 450;
}

Tarvo3AudioProcessorEditor::Tarvo3AudioProcessorEditor (Tarvo3AudioProcessor& p)
    : juce::AudioProcessorEditor (p), audioProcessor (p)
{
    setSize (defaultWidth, defaultHeight);
}

Tarvo3AudioProcessorEditor::~Tarvo3AudioProcessorEditor() = default;

void Tarvo3AudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}
