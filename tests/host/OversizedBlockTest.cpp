// Hosts may send a block longer than the maximum they prepared the plug-in for. Both
// modules then process it in slices, with the same output as the same audio sent in
// blocks of the prepared size.
#include "Vst2Module.h"
#include "Vst3Instance.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int preparedBlockSize = 256;
    // One such block is 5 slices of 256 and a rest of 220, so the last, shorter slice is tested
    // too.
    constexpr int oversizedBlockSize = 1500;
    constexpr int numChannels = 2;
    // This makes 8 oversized blocks, or 46 blocks of 256 and a last one of 224.
    constexpr int numSamples = oversizedBlockSize * 8;
    constexpr float level = 1.5f; // loud enough to clip

    using Signal = std::vector<std::vector<float>>;

    // The fixed seed gives the same signal on each call, so separate runs can be compared. The
    // channels are filled one after the other from one generator and so differ, which would reveal
    // swapped channels.
    Signal noise()
    {
        std::mt19937 random (7);
        std::uniform_real_distribution<float> dist (-level, level);
        Signal signal (numChannels, std::vector<float> (numSamples));
        for (auto& channel : signal)
            for (auto& s : channel)
                s = dist (random);
        return signal;
    }

    /** Runs the signal through process (start, length, in, out) in blocks of blockSize. */
    template <typename Process>
    Signal inBlocksOf (int blockSize, Process&& process)
    {
        const auto input = noise();
        Signal output (numChannels, std::vector<float> (numSamples));
        for (int start = 0; start < numSamples; start += blockSize)
            process (start, std::min (blockSize, numSamples - start), input, output);
        return output;
    }

    // Loads a new instance for each run, so no filter or gain state carries over from the run
    // before. If loading fails the result is empty, which the caller's size check catches.
    Signal throughVst3 (int blockSize)
    {
        auto instance = Vst3Instance::load (sampleRate, preparedBlockSize);
        if (instance == nullptr)
            return {};

        // The prepared size stays 256 whatever blockSize is; that difference is what the test is
        // about.
        instance->prepareToPlay (sampleRate, preparedBlockSize);
        juce::MidiBuffer midi;
        auto output = inBlocksOf (blockSize, [&] (int start, int length, const Signal& in, Signal& out)
        {
            // processBlock works in place, so the block is copied into a buffer of its own and the
            // result is copied out again.
            juce::AudioBuffer<float> buffer (numChannels, length);
            for (int ch = 0; ch < numChannels; ++ch)
                buffer.copyFrom (ch, 0, in[(size_t) ch].data() + start, length);
            instance->processBlock (buffer, midi);
            for (int ch = 0; ch < numChannels; ++ch)
                std::copy_n (buffer.getReadPointer (ch), length, out[(size_t) ch].begin() + start);
        });
        instance->releaseResources();
        return output;
    }

    Signal throughVst2 (int blockSize, bool outputsShareOneBuffer)
    {
        Vst2Module module (TARVO_VST2_PATH);
        if (! module.isLoaded())
        {
            // ADD_FAILURE records the load error without leaving the function, so an empty signal
            // is returned by hand.
            ADD_FAILURE() << module.loadError();
            return {};
        }

        // The sample rate and block size are set before resume, as a VST2 host does before it
        // starts processing.
        module.setSampleRate ((float) sampleRate);
        module.setBlockSize (preparedBlockSize);
        module.resume();
        auto output = inBlocksOf (blockSize, [&] (int start, int length, const Signal& in, Signal& out)
        {
            // The output channels get their length here because the module writes into them; the
            // input channels get theirs from assign.
            Signal blockIn (numChannels), blockOut (numChannels, std::vector<float> ((size_t) length));
            for (int ch = 0; ch < numChannels; ++ch)
                blockIn[(size_t) ch].assign (in[(size_t) ch].begin() + start, in[(size_t) ch].begin() + start + length);
            module.process (blockIn, blockOut, length, outputsShareOneBuffer);
            for (int ch = 0; ch < numChannels; ++ch)
                std::copy (blockOut[(size_t) ch].begin(), blockOut[(size_t) ch].end(), out[(size_t) ch].begin() + start);
        });
        module.suspend();
        return output;
    }
}

TEST (OversizedBlocks, Vst3OutputEqualsPreparedSizeBlocks)
{
    const auto reference = throughVst3 (preparedBlockSize);
    // Without this check two failed loads would compare as equal empty signals.
    ASSERT_EQ (reference.size(), (size_t) numChannels);
    // The samples are compared exactly, without a tolerance: slicing must not change a single
    // value.
    EXPECT_EQ (throughVst3 (oversizedBlockSize), reference);
}

TEST (OversizedBlocks, Vst2OutputEqualsPreparedSizeBlocks)
{
    // With one buffer for both outputs JUCE's client works on temporary channels of its own.
    for (const auto outputsShareOneBuffer : { false, true })
    {
        SCOPED_TRACE (outputsShareOneBuffer ? "outputs share one buffer" : "separate outputs");
        // The reference uses the same output arrangement, so the block size is the only difference
        // between the two runs.
        const auto reference = throughVst2 (preparedBlockSize, outputsShareOneBuffer);
        ASSERT_EQ (reference.size(), (size_t) numChannels);
        EXPECT_EQ (throughVst2 (oversizedBlockSize, outputsShareOneBuffer), reference);
    }
}
