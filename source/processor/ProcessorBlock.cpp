#include "processor/Tarvo3AudioProcessor.h"

// Block processing. (Minimal for now: the audio road follows.)

void Tarvo3AudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;
    for (auto ch = getTotalNumInputChannels(); ch < getTotalNumOutputChannels(); ++ch)
        buffer.clear (ch, 0, buffer.getNumSamples());
}

void Tarvo3AudioProcessor::updateProcessingParameters() {}
void Tarvo3AudioProcessor::processOversampledBlock (const juce::dsp::ProcessContextReplacing<float>&) {}
void Tarvo3AudioProcessor::applyClipGuard (const juce::dsp::ProcessContextReplacing<float>&) {}
void Tarvo3AudioProcessor::restartGainRamps() { requests.gainRestart = true; }
void Tarvo3AudioProcessor::refreshAfterPresetLoad() { requests.refreshAndReset = true; }
void Tarvo3AudioProcessor::takePendingRequests() {}
void Tarvo3AudioProcessor::processSlice (juce::AudioBuffer<float>&, int, int) {}
void Tarvo3AudioProcessor::feedVisualiser (const juce::AudioBuffer<float>&, int, int) {}
