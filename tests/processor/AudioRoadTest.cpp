#include "AudioTestRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
    constexpr int choicePassThrough = 1;
    constexpr int fadeInSamples = 480;    // 0.01 s at 48 kHz
    constexpr int restartSamples = 4800;  // 0.1 s at 48 kHz

    void prepareAtChoiceOne (AudioTestRig& rig, int maxBlock = AudioTestRig::defaultBlock)
    {
        rig.prepare (AudioTestRig::defaultRate, maxBlock, false, choicePassThrough);
    }

    /** Index of the first sample of channel 0 that reaches value, or -1. */
    int firstSampleAt (const juce::AudioBuffer<float>& buffer, float value)
    {
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (buffer.getSample (0, i) == value)
                return i;
        return -1;
    }

    juce::AudioBuffer<float> sine (int numChannels, int numSamples, float amplitude, float cyclesPerSample)
    {
        juce::AudioBuffer<float> buffer (numChannels, numSamples);
        for (int ch = 0; ch < numChannels; ++ch)
            for (int i = 0; i < numSamples; ++i)
                buffer.setSample (ch, i, amplitude * std::sin (juce::MathConstants<float>::twoPi * cyclesPerSample * (float) i));
        return buffer;
    }
}

//==============================================================================
TEST (AudioRoad, ClipGuardClampsOnlyWhilePluginAndGuardAreOn)
{
    struct Row
    {
        bool enabled, guard;
        float input, expected;
    };
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    const Row rows[] = {
        { true, true, 1.5f, 1.0f },   { true, true, -2.0f, -1.0f },  { true, true, 0.999f, 0.999f },
        { true, true, nan, 1.0f },    { true, true, -1.0f, -1.0f },  { true, false, 1.5f, 1.5f },
        { false, true, 1.5f, 1.5f },  { false, true, -2.0f, -2.0f },
    };

    AudioTestRig rig;
    for (const auto& row : rows)
    {
        *rig.processor.pluginEnabled = row.enabled;
        *rig.processor.clipGuard = row.guard;
        float samples[] = { row.input, row.input };
        float* channels[] = { samples, samples + 1 };
        juce::dsp::AudioBlock<float> block (channels, 2, 1);
        rig.processor.applyClipGuard (juce::dsp::ProcessContextReplacing<float> (block));
        EXPECT_EQ (samples[0], row.expected) << row.input << (row.enabled ? " on" : " off") << (row.guard ? " guard" : "");
        EXPECT_EQ (samples[1], row.expected);
    }
}

TEST (AudioRoad, ClipGuardComesAfterTheOutputGain)
{
    for (const auto guard : { true, false })
    {
        AudioTestRig rig;
        *rig.processor.outGain = 12.0f;
        *rig.processor.clipGuard = guard;
        prepareAtChoiceOne (rig);
        const auto output = rig.renderConstant (0.9f, 2 * AudioTestRig::defaultBlock);
        const auto expected = guard ? 1.0f : 0.9f * juce::Decibels::decibelsToGain (12.0f);
        EXPECT_FLOAT_EQ (output.getSample (0, output.getNumSamples() - 1), expected);
    }
}

TEST (AudioRoad, DeltaIsProcessedMinusDry)
{
    struct Row
    {
        bool enabled;
        int choice;
        float input, inGainDb, expected;
    };
    // Knee 1: 1.5 x 2 clips to 1, so the delta is 1 - 3 = -2 before the clip guard.
    const Row rows[] = {
        { true, choicePassThrough, 1.5f, 0.0f, -0.5f },
        { true, choicePassThrough, 0.75f, 6.0f, 1.0f - 0.75f * juce::Decibels::decibelsToGain (6.0f) },
        { true, choicePassThrough, 0.5f, 0.0f, 0.0f },
        { false, choicePassThrough, 1.5f, 12.0f, 0.0f },
        { false, 2, 1.5f, 12.0f, 0.0f },
        { false, 6, 1.5f, 12.0f, 0.0f },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (juce::String ((int) row.enabled) + " choice " + juce::String (row.choice) + " in "
                      + juce::String (row.input));
        AudioTestRig rig;
        *rig.processor.delta = true;
        *rig.processor.clipGuard = false;
        *rig.processor.pluginEnabled = row.enabled;
        *rig.processor.inGain = row.inGainDb;
        rig.prepare (AudioTestRig::defaultRate, AudioTestRig::defaultBlock, false, row.choice);
        const auto output = rig.renderConstant (row.input, 4 * AudioTestRig::defaultBlock);

        if (! row.enabled) // off + delta: silence from the first sample
            EXPECT_EQ (output.getMagnitude (0, output.getNumSamples()), 0.0f);
        else
            EXPECT_FLOAT_EQ (output.getSample (1, output.getNumSamples() - 1), row.expected);
    }
}

TEST (AudioRoad, DisabledPathPassesPeaksAboveFullScale)
{
    AudioTestRig rig;
    *rig.processor.pluginEnabled = false;
    *rig.processor.inGain = 12.0f; // not applied while disabled
    *rig.processor.outGain = -12.0f;
    rig.prepare(); // choice 2: the oversampler's way up and down stays in the road
    const auto input = sine (2, 8 * AudioTestRig::defaultBlock, 2.0f, 0.01f);
    const auto output = rig.render (input, [] { return AudioTestRig::defaultBlock; });

    const auto latency = rig.processor.getLatencySamples();
    const auto tail = output.getNumSamples() - 2 * AudioTestRig::defaultBlock;
    EXPECT_NEAR (output.getMagnitude (0, tail, 2 * AudioTestRig::defaultBlock), 2.0f, 0.01f);
    for (int i = tail; i < output.getNumSamples(); i += 37)
        EXPECT_NEAR (output.getSample (1, i), input.getSample (1, i - latency), 0.02f);
}

//==============================================================================
// After a preparation both gains rise linearly from 0 over 0.01 s; after a restart
// over 0.1 s, and the 0.1 s length stays until the next preparation.
TEST (AudioRoad, FadeInAfterPreparationAndRestartAfterRestartGainRamps)
{
    constexpr float level = 0.5f; // below the knee: the clipper leaves it alone
    AudioTestRig rig;
    prepareAtChoiceOne (rig);

    auto fade = rig.renderConstant (level, 2 * fadeInSamples, 64);
    EXPECT_EQ (firstSampleAt (fade, level), fadeInSamples - 1);
    EXPECT_NEAR (fade.getSample (0, 0), level / (fadeInSamples * fadeInSamples), 1.0e-9f);
    for (int i = 1; i < fadeInSamples; ++i)
        ASSERT_GT (fade.getSample (0, i), fade.getSample (0, i - 1));

    rig.processor.restartGainRamps();
    auto restart = rig.renderConstant (level, 2 * restartSamples, 100);
    EXPECT_NEAR (restart.getSample (0, 0), level / ((float) restartSamples * restartSamples), 1.0e-9f);
    EXPECT_NEAR (restart.getSample (1, restartSamples / 2 - 1), level / 4.0f, 1.0e-4f); // half way: 1/2 x 1/2
    EXPECT_EQ (firstSampleAt (restart, level), restartSamples - 1);

    // A later change ramps over 0.1 s too.
    *rig.processor.outGain = -6.0f;
    const auto target = level * juce::Decibels::decibelsToGain (-6.0f);
    auto change = rig.renderConstant (level, 2 * restartSamples, 100);
    EXPECT_EQ (firstSampleAt (change, target), restartSamples - 1);

    // A restart asked for before a preparation is still carried out after it.
    rig.processor.restartGainRamps();
    prepareAtChoiceOne (rig);
    auto afterPrepare = rig.renderConstant (level, 2 * restartSamples, 100);
    EXPECT_EQ (firstSampleAt (afterPrepare, target), restartSamples - 1);

    // The next preparation brings back the 0.01 s length.
    prepareAtChoiceOne (rig);
    *rig.processor.outGain = 0.0f;
    auto short_ = rig.renderConstant (level, 2 * fadeInSamples, 64);
    EXPECT_EQ (firstSampleAt (short_, level), fadeInSamples - 1);
}

// A ramping stage keeps its target; the first block that starts after the ramp has
// ended takes the value then current.
TEST (AudioRoad, GainAutomatedWhileItsStageRamps)
{
    constexpr float level = 0.25f;
    constexpr int block = 64;
    for (const auto automateInput : { true, false })
    {
        SCOPED_TRACE (automateInput ? "inGain" : "outGain");
        AudioTestRig rig;
        prepareAtChoiceOne (rig);
        rig.renderConstant (level, 2 * fadeInSamples, block);
        auto* gain = automateInput ? rig.processor.inGain : rig.processor.outGain;

        *gain = -6.0f;
        auto firstBlocks = rig.renderConstant (level, 2 * block, block);
        *gain = 6.0f; // dropped: the stage is still ramping towards -6 dB
        auto rest = rig.renderConstant (level, 2 * fadeInSamples, block);

        const auto low = level * juce::Decibels::decibelsToGain (-6.0f);
        const auto rampEnd = fadeInSamples - 2 * block; // index in rest
        EXPECT_GT (firstBlocks.getSample (0, block), low);
        EXPECT_EQ (firstSampleAt (rest, low), rampEnd - 1);
        const auto nextBlockStart = (fadeInSamples / block + 1) * block - 2 * block;
        for (int i = rampEnd; i < nextBlockStart; ++i)
            EXPECT_EQ (rest.getSample (0, i), low) << i;
        EXPECT_GT (rest.getSample (0, nextBlockStart), low);
        EXPECT_FLOAT_EQ (rest.getSample (0, rest.getNumSamples() - 1), level * juce::Decibels::decibelsToGain (6.0f));
    }
}

// The after-load refresh is carried out by the next block: it resets the oversampler,
// so what was ringing in its filters is gone.
TEST (AudioRoad, RefreshAfterPresetLoadResetsInTheNextBlock)
{
    for (const auto refresh : { false, true })
    {
        AudioTestRig rig;
        rig.prepare();
        rig.render (sine (2, 4 * AudioTestRig::defaultBlock, 0.8f, 0.1f), [] { return AudioTestRig::defaultBlock; });
        if (refresh)
            rig.processor.refreshAfterPresetLoad();
        const auto after = rig.renderConstant (0.0f, AudioTestRig::defaultBlock);
        if (refresh)
            EXPECT_EQ (after.getMagnitude (0, after.getNumSamples()), 0.0f);
        else
            EXPECT_GT (after.getMagnitude (0, after.getNumSamples()), 0.1f);
    }
}

// With delta on, the dry pass takes the next steps of the input ramp over the whole
// prepared length: the dry gain runs ahead, and the ramp is over after the first block.
TEST (AudioRoad, DeltaDryPassRunsTheInputRampAhead)
{
    constexpr int block = 64;
    constexpr float level = 0.5f; // below the knee: processed equals gained input
    AudioTestRig rig;
    *rig.processor.delta = true;
    prepareAtChoiceOne (rig);

    const auto output = rig.renderConstant (level, 4 * block, block);
    const auto gainAhead = (float) block / fadeInSamples; // dry gain minus processed gain
    EXPECT_NEAR (output.getSample (0, block - 1), -level * gainAhead * block / fadeInSamples, 1.0e-6f);
    EXPECT_LT (output.getSample (1, block / 2), 0.0f);
    EXPECT_EQ (output.getMagnitude (block, 3 * block), 0.0f);
    EXPECT_FALSE (rig.processor.inputGain.isSmoothing());
}
