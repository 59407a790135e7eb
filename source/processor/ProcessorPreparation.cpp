#include "processor/Tarvo3AudioProcessor.h"

// Preparation, oversampler and latency. Host threads, never during a block, except
// for the re-preparation that a block performs when the rendering mode switches.

namespace
{
    constexpr double preparedRampSeconds = 0.01;
}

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

//==============================================================================
void Tarvo3AudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // This preparation refreshes the parameters and resets, so an earlier request to do
    // that is moot. A gain restart stays pending: the user asked for the soft restart,
    // and the preparation alone would set the gains straight to their targets.
    requests.refreshAndReset.store (false);

    const auto numCh = getPreparedChannelCount();
    sampleRateHz = (int) sampleRate;

    auto m = oversamplingFactorForChoice ((int) oversamplingOnline->get());
    wasNonRealtime = isNonRealtime();
    if (isUsingOfflineChoice())
        m = oversamplingFactorForChoice ((int) oversamplingOffline->get());

    // The rate handed in, which is the framework's own whenever a host prepares us.
    const juce::dsp::ProcessSpec oversampledSpec { (double) (float) (m * sampleRate),
                                                   (juce::uint32) (maximumExpectedSamplesPerBlock * m),
                                                   (juce::uint32) numCh };
    const juce::dsp::ProcessSpec hostSpec { sampleRate, (juce::uint32) maximumExpectedSamplesPerBlock,
                                            (juce::uint32) numCh };

    inputGain.prepare (oversampledSpec);
    outputGain.prepare (hostSpec);
    gainRampSeconds = preparedRampSeconds;
    inputGain.setRampDurationSeconds (preparedRampSeconds);
    outputGain.setRampDurationSeconds (gainRampSeconds);

    clipper.prepare (oversampledSpec);

    const auto maxBlock = (size_t) juce::jmax (0, maximumExpectedSamplesPerBlock);
    workBlock = juce::dsp::AudioBlock<float> (workBlockMemory, (size_t) numCh, maxBlock * (size_t) m);
    dryBlock = juce::dsp::AudioBlock<float> (dryBlockMemory, (size_t) numCh, maxBlock * (size_t) m);
    guardBlock = juce::dsp::AudioBlock<float> (guardBlockMemory, (size_t) numCh, maxBlock);
    preparedBlockSize = (int) maxBlock;

    rebuildOversampler();
    juce::Logger::outputDebugString ("Latency in samples: " + juce::String (getLatencySamples()));

    visualiser->requestFreshRecord (getBlockSize());
    visualiser->requestSamplesPerPoint ((int) getVisualiserSamplesPerPoint());

    updateProcessingParameters();
    reset();
}

void Tarvo3AudioProcessor::releaseResources()
{
    rebuildOversampler();
    visualiser->requestClear();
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

//==============================================================================
void Tarvo3AudioProcessor::rebuildOversampler()
{
    const auto numCh = getPreparedChannelCount();
    const auto factor = (size_t) (getOversamplingChoice() - 1.0f);
    auto fresh = std::make_unique<juce::dsp::Oversampling<float>> ((size_t) numCh, factor,
                                                                   juce::dsp::Oversampling<float>::filterHalfBandFIREquiripple,
                                                                   isUsingOfflineChoice(), false);
    std::swap (oversampler, fresh);
    fresh.reset();

    // Never smaller than the slices processBlock hands it, even when a caller prepared
    // us without telling the framework the block size.
    oversampler->initProcessing ((size_t) juce::jmax (getBlockSize(), preparedBlockSize));
    reportLatency();
}

void Tarvo3AudioProcessor::reportLatency()
{
    const auto n = juce::roundToInt (oversampler->getLatencyInSamples());
    if (n != getLatencySamples())
        setLatencySamples (n);
}
