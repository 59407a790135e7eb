#pragma once

#include "processor/Tarvo3AudioProcessor.h"
#include "support/TemporaryHome.h"

#include <functional>

/** A processor in a temporary home, driven the way a host drives it: the framework
    is told the rate and block size before each preparation. */
struct AudioTestRig
{
    static constexpr double defaultRate = 48000.0;
    static constexpr int defaultBlock = 512;

    explicit AudioTestRig (int numChannels = 2)
    {
        if (numChannels == 1)
        {
            const auto mono = juce::AudioChannelSet::mono();
            processor.setBusesLayout ({ { mono }, { mono } });
        }
    }

    /** Prepares for a rate and maximum block, real-time or offline, at the given
        oversampling choice (the online or offline preference accordingly). */
    void prepare (double rate = defaultRate, int maxBlock = defaultBlock, bool offline = false, int choice = 0)
    {
        if (choice > 0)
            *(offline ? processor.oversamplingOffline : processor.oversamplingOnline) = (float) choice;
        processor.setNonRealtime (offline);
        processor.setRateAndBufferSizeDetails (rate, maxBlock);
        processor.prepareToPlay (rate, maxBlock);
    }

    void process (juce::AudioBuffer<float>& buffer)
    {
        processor.processBlock (buffer, midi);
    }

    /** Runs a signal through in blocks whose sizes nextBlockSize() chooses; returns the output. */
    juce::AudioBuffer<float> render (const juce::AudioBuffer<float>& input, const std::function<int()>& nextBlockSize)
    {
        juce::AudioBuffer<float> output (input);
        const auto total = output.getNumSamples();
        for (int start = 0; start < total;)
        {
            const auto n = juce::jmin (nextBlockSize(), total - start);
            juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), output.getNumChannels(), start, n);
            process (block);
            start += n;
        }
        return output;
    }

    /** Runs numSamples of a constant value on every channel, in blocks of blockSize. */
    juce::AudioBuffer<float> renderConstant (float value, int numSamples, int blockSize = defaultBlock)
    {
        juce::AudioBuffer<float> input (processor.getTotalNumInputChannels(), numSamples);
        for (int ch = 0; ch < input.getNumChannels(); ++ch)
            juce::FloatVectorOperations::fill (input.getWritePointer (ch), value, numSamples);
        return render (input, [blockSize] { return blockSize; });
    }

    TemporaryHome home;
    Tarvo3AudioProcessor processor;
    juce::MidiBuffer midi;
};
