#include "processor/Tarvo3AudioProcessor.h"

// Preparation, oversampler and latency. (Minimal for now: the full preparation follows.)

int Tarvo3AudioProcessor::getPreparedChannelCount() const
{
    const auto n = juce::jmin (getMainBusNumInputChannels(), getMainBusNumOutputChannels());
    return (n == 1 || n == 2) ? n : 2;
}

bool Tarvo3AudioProcessor::isUsingOfflineChoice() const
{
    return isNonRealtime() && isOfflineOversamplingAllowed();
}

float Tarvo3AudioProcessor::getOversamplingChoice() const
{
    return isUsingOfflineChoice() ? oversamplingOffline->get() : oversamplingOnline->get();
}

int Tarvo3AudioProcessor::oversamplingFactorForChoice (int choice)
{
    switch (choice)
    {
        case 1: return 1;
        case 2: return 2;
        case 3: return 4;
        case 4: return 8;
        case 5: return 16;
        case 6: return 32;
        default: return 2;
    }
}

bool Tarvo3AudioProcessor::isOfflineOversamplingAllowed() const
{
    return ! (hostType.type == juce::PluginHostType::AvidProTools || hostType.type == juce::PluginHostType::AppleLogic);
}

float Tarvo3AudioProcessor::getVisualiserSamplesPerPoint() const
{
    return visualizerZoom->get() * (float) (0.01 * sampleRateHz);
}

void Tarvo3AudioProcessor::rebuildOversampler()
{
    const auto numCh = getPreparedChannelCount();
    const auto factor = (size_t) (getOversamplingChoice() - 1.0f);
    auto fresh = std::make_unique<juce::dsp::Oversampling<float>> ((size_t) numCh, factor,
                                                                   juce::dsp::Oversampling<float>::filterHalfBandFIREquiripple,
                                                                   isUsingOfflineChoice(), false);
    std::swap (oversampler, fresh);
    fresh.reset();
    oversampler->initProcessing ((size_t) getBlockSize());
    reportLatency();
}

void Tarvo3AudioProcessor::reportLatency()
{
    const auto n = juce::roundToInt (oversampler->getLatencyInSamples());
    if (n != getLatencySamples())
        setLatencySamples (n);
}

void Tarvo3AudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    sampleRateHz = (int) sampleRate;
    preparedBlockSize = maximumExpectedSamplesPerBlock;
    wasNonRealtime = isNonRealtime();
    rebuildOversampler();
    reset();
}

void Tarvo3AudioProcessor::releaseResources()
{
    rebuildOversampler();
}

void Tarvo3AudioProcessor::reset()
{
    oversampler->reset();
    reportLatency();
}

void Tarvo3AudioProcessor::reprepareSuspended()
{
    suspendProcessing (true);
    prepareToPlay (getSampleRate(), getBlockSize());
    suspendProcessing (false);
}

bool Tarvo3AudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto out = layouts.getMainOutputChannelSet();
    if (out != juce::AudioChannelSet::mono() && out != juce::AudioChannelSet::stereo())
        return false;
    return layouts.getMainInputChannelSet() == out;
}
