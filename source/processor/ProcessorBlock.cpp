#include "processor/BlockOperations.h"
#include "processor/Tarvo3AudioProcessor.h"

// Block processing. Audio thread: nothing here allocates, locks or waits, except the
// re-preparation when the host switches between real-time and offline rendering.

namespace
{
    constexpr int softKneeIntoCeiling = 8; // the clipper mode the product runs
    constexpr double restartFirstRampSeconds = 0.01;
    constexpr double restartRampSeconds = 0.1;

    /** A switch is on from the value 0.5 upwards, which the framework's get() tests. */
    bool isOn (const juce::AudioParameterBool& parameter) noexcept
    {
        return parameter.get();
    }
}

void Tarvo3AudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    const auto numSamples = buffer.getNumSamples();
    for (auto ch = getTotalNumInputChannels(); ch < getTotalNumOutputChannels(); ++ch)
        buffer.clear (ch, 0, numSamples);

    if (preparedBlockSize <= 0) // never prepared: nothing to process with
    {
        buffer.clear();
        return;
    }

    takePendingRequests();

    // A block longer than the prepared maximum runs in slices of at most that size,
    // each exactly as if the host had sent it as a block of its own.
    auto start = 0;
    do
    {
        runPerBlockSteps();
        if (preparedBlockSize <= 0) // re-prepared for blocks of no samples
        {
            buffer.clear (start, numSamples - start);
            break;
        }

        const auto sliceLength = juce::jmin (numSamples - start, preparedBlockSize);
        if (sliceLength > 0)
            processSlice (buffer, start, sliceLength);
        start += sliceLength;
    }
    while (start < numSamples);

    feedVisualiser (buffer, 0, numSamples);
}

void Tarvo3AudioProcessor::runPerBlockSteps()
{
    updateProcessingParameters();

    if (isNonRealtime() != wasNonRealtime)
    {
        wasNonRealtime = isNonRealtime();
        reprepareSuspended();
    }

    reportLatency();
}

void Tarvo3AudioProcessor::processSlice (juce::AudioBuffer<float>& buffer, int startSample, int numSamples)
{
    const auto numChannels = juce::jmin ((size_t) buffer.getNumChannels(), dryBlock.getNumChannels());
    auto block = juce::dsp::AudioBlock<float> (buffer)
                     .getSubsetChannelBlock (0, numChannels)
                     .getSubBlock ((size_t) startSample, (size_t) numSamples);

    const auto upsampled = oversampler->processSamplesUp (block);
    workBlock = upsampled.getSubsetChannelBlock (0, juce::jmin (numChannels, upsampled.getNumChannels()));

    const juce::dsp::ProcessContextReplacing<float> context (block);
    processOversampledBlock (context);
    applyClipGuard (context);
}

//==============================================================================
void Tarvo3AudioProcessor::updateProcessingParameters()
{
    auto gIn = juce::Decibels::decibelsToGain (inGain->get());
    auto gOut = juce::Decibels::decibelsToGain (outGain->get());
    if (! isOn (*pluginEnabled))
        gIn = gOut = 1.0f;

    if (! inputGain.isSmoothing())
        inputGain.setGainLinear (gIn);
    if (! outputGain.isSmoothing())
        outputGain.setGainLinear (gOut);

    clipper.mode = softKneeIntoCeiling;
    clipper.knee = 1.0f - soften->convertTo0to1 (soften->get());

    reportLatency();

    if ((float) visualiserFps != visualizerRefreshRate->get())
    {
        visualiserFps = (int) visualizerRefreshRate->get();
        visualiser->requestRepaintRate (visualiserFps);
    }

    visualiser->requestSamplesPerPoint ((int) getVisualiserSamplesPerPoint());
}

void Tarvo3AudioProcessor::processOversampledBlock (const juce::dsp::ProcessContextReplacing<float>& context)
{
    // One reading per block, so the dry copy and its use agree when a host flips the
    // switch while the block runs.
    const auto enabled = isOn (*pluginEnabled);
    const auto deltaOn = isOn (*delta);

    // The dry copy matters only to the delta, so it is made only then.
    const auto dry = dryBlock.getSubsetChannelBlock (0, workBlock.getNumChannels())
                         .getSubBlock (0, juce::jmin (dryBlock.getNumSamples(), workBlock.getNumSamples()));
    if (deltaOn)
        dry.copyFrom (workBlock);

    if (enabled)
    {
        BlockOperations::applyGain (inputGain, workBlock);
        if (deltaOn)
        {
            // The dry pass runs the same stage over the whole prepared length, so a ramp
            // moves on by that much; the samples beyond this block are never heard.
            BlockOperations::applyGain (inputGain, dry);
            BlockOperations::skipGain (inputGain, dryBlock.getSubBlock (dry.getNumSamples()));
        }

        clipper.process (juce::dsp::ProcessContextReplacing<float> (workBlock));
    }

    if (deltaOn)
        workBlock.subtract (dry); // processed + (-1 x dry), bit for bit

    auto& output = context.getOutputBlock();
    oversampler->processSamplesDown (output);
    BlockOperations::applyGain (outputGain, output);
}

void Tarvo3AudioProcessor::applyClipGuard (const juce::dsp::ProcessContextReplacing<float>& context)
{
    // In place: the result is the same as clamping a copy and copying it back.
    if (isOn (*pluginEnabled) && isOn (*clipGuard))
        BlockOperations::clampToFullScale (context.getOutputBlock());
}

void Tarvo3AudioProcessor::feedVisualiser (const juce::AudioBuffer<float>& buffer, int startSample, int numSamples)
{
    if (buffer.getNumChannels() == 0 || numSamples <= 0)
        return;

    const auto* first = buffer.getReadPointer (0, startSample);
    if (getTotalNumInputChannels() > 1 && buffer.getNumChannels() > 1)
    {
        // The louder channel's signed sample; ties go to the second channel.
        const auto* second = buffer.getReadPointer (1, startSample);
        visualiser->queueSamples (numSamples, [first, second] (int i)
                                  { return std::abs (first[i]) > std::abs (second[i]) ? first[i] : second[i]; });
    }
    else
    {
        visualiser->queueSamples (numSamples, [first] (int i) { return first[i]; });
    }
}

//==============================================================================
void Tarvo3AudioProcessor::restartGainRamps()
{
    requests.gainRestart.store (true);
}

void Tarvo3AudioProcessor::refreshAfterPresetLoad()
{
    requests.refreshAndReset.store (true);
}

void Tarvo3AudioProcessor::takePendingRequests()
{
    if (ProcessorRequests::take (requests.gainRestart))
        carryOutGainRestart();

    if (ProcessorRequests::take (requests.refreshAndReset))
    {
        updateProcessingParameters();
        reset();
    }
}

void Tarvo3AudioProcessor::carryOutGainRestart()
{
    // Both stages end standing at 0 with a 0.1 s ramp length: the change of length
    // resets each stage to its target, which the middle calls have made 0.
    inputGain.setRampDurationSeconds (restartFirstRampSeconds);
    outputGain.setRampDurationSeconds (restartFirstRampSeconds);
    inputGain.setGainLinear (0.0f);
    outputGain.setGainLinear (0.0f);
    inputGain.setRampDurationSeconds (restartRampSeconds);
    outputGain.setRampDurationSeconds (restartRampSeconds);
}
