/*
 * Checks which channel layouts the processor accepts, what a preparation sets up for a given rate
 * and choice, and how blocks of various sizes are handled, including empty ones and one sent
 * before any preparation. Apart from the layout queries, the tests drive the processor through the
 * rig and then look at the rendered samples or at the processor's own fields. Signal levels are
 * read once the fade-in that follows a preparation is over, except where the fade itself is
 * checked.
 */
#include "AudioTestRig.h"

#include <gtest/gtest.h>

#include <random>

TEST (AudioLayout, AcceptsMonoOrStereoWithEqualInputAndOutput)
{
    using Set = juce::AudioChannelSet;
    struct Row
    {
        Set input, output;
        bool accepted;
    };
    // Equal sets are not enough: 5.1 on both sides is refused. A missing input is given as a
    // disabled bus, so every layout still has one bus on each side.
    const Row rows[] = {
        { Set::mono(), Set::mono(), true },        { Set::stereo(), Set::stereo(), true },
        { Set::stereo(), Set::mono(), false },     { Set::mono(), Set::stereo(), false },
        { Set::disabled(), Set::stereo(), false }, { Set::create5point1(), Set::create5point1(), false },
        { Set::quadraphonic(), Set::stereo(), false },
    };

    AudioTestRig rig;
    for (const auto& row : rows)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (row.input);
        layout.outputBuses.add (row.output);
        EXPECT_EQ (rig.processor.checkBusesLayoutSupported (layout), row.accepted)
            << row.input.getDescription() << " -> " << row.output.getDescription();
    }
}

// The work blocks and the stages follow the layout and the rate times the multiplier.
TEST (AudioLayout, PreparesForChannelsRatesAndChoices)
{
    struct Row
    {
        int channels;
        double rate;
        bool offline;
        int choice, multiplier;
    };
    // Row three as an example: 88200 Hz offline at choice 4 gives a factor of 8, so a dry block of
    // 256 * 8 = 2048 samples, a clipper rate of 705600 Hz and a fade-in of 882 host samples.
    const Row rows[] = {
        { 2, 44100.0, false, 2, 2 },  { 1, 48000.0, false, 2, 2 },  { 2, 88200.0, true, 4, 8 },
        { 1, 96000.0, false, 3, 4 },  { 2, 176400.0, true, 6, 32 }, { 2, 192000.0, false, 1, 1 },
        { 1, 192000.0, true, 5, 16 }, { 2, 44100.9, false, 2, 2 },
    };
    constexpr int maxBlock = 256;
    constexpr float level = 0.25f;

    for (const auto& row : rows)
    {
        SCOPED_TRACE (juce::String (row.channels) + " ch at " + juce::String (row.rate));
        AudioTestRig rig (row.channels);
        rig.prepare (row.rate, maxBlock, row.offline, row.choice);

        // The fraction is cut off, not rounded: 44100.9 must give 44100.
        EXPECT_EQ (rig.processor.sampleRateHz, (int) row.rate);
        EXPECT_EQ (rig.processor.dryBlock.getNumChannels(), (size_t) row.channels);
        EXPECT_EQ (rig.processor.dryBlock.getNumSamples(), (size_t) (maxBlock * row.multiplier));
        // The guard block stays at the host's block size whatever the multiplier, unlike the dry
        // block above.
        EXPECT_EQ (rig.processor.guardBlock.getNumSamples(), (size_t) maxBlock);
        // The expected rate takes the same trip through float, or the exact comparison would fail
        // for 44100.9 * 2 = 88201.8, which a float can only approximate.
        EXPECT_EQ (rig.processor.clipper.sampleRate, (double) (float) (row.rate * row.multiplier));

        // The output stage fades in over 0.01 s of host samples; a level below the knee
        // then passes the whole road unchanged, apart from the filters' ripple.
        const auto fadeIn = (int) (0.01 * row.rate);
        // Sixteen blocks, 4096 samples, follow the fade-in, which leaves the filters time to
        // settle before the last sample is read.
        const auto output = rig.renderConstant (level, fadeIn + 16 * maxBlock, maxBlock);
        EXPECT_EQ (output.getNumChannels(), row.channels);
        // Half way through, the input and output gains are each near 1/2, so about a quarter of
        // the level is expected, and less where the oversampler delays the signal. The limit of
        // half the level leaves room for that.
        EXPECT_LT (output.getSample (0, fadeIn / 2), level * 0.5f);
        for (int ch = 0; ch < row.channels; ++ch)
            EXPECT_NEAR (output.getSample (ch, output.getNumSamples() - 1), level, 0.02f * level);
    }
}

// Whatever the host's block sizes, also above the prepared maximum, the output is the
// same as in blocks of the prepared size.
TEST (AudioLayout, RandomBlockSizesGiveTheSameOutput)
{
    struct Row
    {
        int channels;
        bool offline;
        int choice;
        bool deltaOn;
    };
    const Row rows[] = { { 2, false, 2, false }, { 1, false, 3, false }, { 2, true, 6, false }, { 2, false, 1, true } };
    constexpr int preparedBlock = 512;
    constexpr int largestHostBlock = 4096;
    // A multiple of neither 512 nor 4096, so the rig cuts the last block short: 64 samples in the
    // first case, 3136 in the second.
    constexpr int totalSamples = 40000;

    juce::Random noise (1);
    juce::AudioBuffer<float> input (2, totalSamples);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < totalSamples; ++i)
            input.setSample (ch, i, 1.5f * (noise.nextFloat() * 2.0f - 1.0f));

    for (const auto& row : rows)
    {
        SCOPED_TRACE ("choice " + juce::String (row.choice) + (row.offline ? " offline" : "")
                      + " channels " + juce::String (row.channels));
        juce::AudioBuffer<float> rowInput (input.getArrayOfWritePointers(), row.channels, totalSamples);

        auto render = [&] (const std::function<int()>& nextBlockSize)
        {
            AudioTestRig rig (row.channels);
            *rig.processor.inGain = 4.0f;
            *rig.processor.soften = 30.0f;
            *rig.processor.delta = row.deltaOn;
            rig.prepare (AudioTestRig::defaultRate, preparedBlock, row.offline, row.choice);
            return rig.render (rowInput, nextBlockSize);
        };

        const auto reference = render ([] { return preparedBlock; });
        // Seeded anew for each row, so every row draws the same sequence of sizes and a failure
        // can be repeated.
        std::mt19937 sizes (7);
        std::uniform_int_distribution<int> anySize (1, largestHostBlock);
        const auto random = render ([&] { return anySize (sizes); });
        const auto large = render ([] { return largestHostBlock; });

        for (int ch = 0; ch < row.channels; ++ch)
        {
            for (int i = 0; i < totalSamples; ++i)
            {
                ASSERT_EQ (random.getSample (ch, i), reference.getSample (ch, i)) << "random, sample " << i;
                ASSERT_EQ (large.getSample (ch, i), reference.getSample (ch, i)) << "large, sample " << i;
            }
        }
    }
}

TEST (AudioLayout, EmptyAndUnpreparedBlocks)
{
    AudioTestRig rig;
    juce::AudioBuffer<float> loud (2, 64);
    // A new buffer's memory is not set, so it is cleared before the single loud sample goes in.
    loud.applyGain (0.0f);
    loud.setSample (0, 3, 0.9f);
    rig.process (loud); // never prepared: silence, and no crash
    // A peak of exactly 0 shows that the 0.9 was wiped and not passed through.
    EXPECT_EQ (loud.getMagnitude (0, 64), 0.0f);

    rig.prepare();
    *rig.processor.soften = 50.0f;
    juce::AudioBuffer<float> empty (2, 0);
    // Soften was changed after prepare(), so only this block can bring it to the clipper: 1 - 50 /
    // 100 = 0.5. A shortcut that returned early on zero samples would leave the old knee in place.
    rig.process (empty); // still runs the parameter update
    EXPECT_FLOAT_EQ (rig.processor.clipper.knee, 0.5f);
}
