/*
 * Checks ClipperDSP sample by sample against a plain calculation made from the reference shapers
 * and freshly designed framework filters. Each run starts from seeded noise that is copied first:
 * the clipper overwrites one copy in place, while the test works out or records the expected
 * result in another. firstDifference then reduces the two buffers to one index, and sampleAt turns
 * that index back into a value for the failure message. A clipper is prepared before its mode and
 * settings are written. The last test also compares the filter designs directly and pits a used,
 * re-prepared clipper against an unused one.
 */
#include "dsp/ClipperReference.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <limits>
#include <random>

namespace
{
    using Coefficients = juce::dsp::IIR::Coefficients<float>;
    using reference::sameSample;

    // Two channels of independent noise, so a result written to the wrong channel shows up as a
    // difference.
    constexpr int numChannels = 2;
    constexpr int blockSize = 512;

    // Draws channel 0 completely before channel 1. The generator comes in by reference and keeps
    // advancing, so successive calls give different buffers, while the fixed seeds repeat the
    // sequence on the next run.
    juce::AudioBuffer<float> noise (std::mt19937& random, float range, int numSamples = blockSize)
    {
        std::uniform_real_distribution<float> uniform (-range, range);
        juce::AudioBuffer<float> buffer (numChannels, numSamples);

        for (int channel = 0; channel < numChannels; ++channel)
            for (int i = 0; i < numSamples; ++i)
                buffer.setSample (channel, i, uniform (random));

        return buffer;
    }

    /** Runs a freshly designed framework filter over the buffer. */
    void filter (juce::AudioBuffer<float>& buffer, Coefficients::Ptr design, double rate)
    {
        // The stage is local, so its memory starts empty on every call. The signal must therefore
        // come in one piece: filtering two consecutive blocks with two calls would lose the state
        // between them.
        ClipperDSP::FilterStage stage;
        stage.state = design;
        stage.prepare ({ rate, static_cast<juce::uint32> (buffer.getNumSamples()),
                         static_cast<juce::uint32> (buffer.getNumChannels()) });
        juce::dsp::AudioBlock<float> block (buffer);
        stage.process (juce::dsp::ProcessContextReplacing<float> (block));
    }

    /** Index of the first sample that differs, or -1. */
    int firstDifference (const juce::AudioBuffer<float>& actual, const juce::AudioBuffer<float>& expected)
    {
        // Channels are laid end to end in the returned index: with 512 samples, a mismatch at
        // channel 1, sample 188 gives 1 * 512 + 188 = 700. The loops take their limits from
        // actual, so expected must be at least as large.
        for (int channel = 0; channel < actual.getNumChannels(); ++channel)
            for (int i = 0; i < actual.getNumSamples(); ++i)
                if (! sameSample (actual.getSample (channel, i), expected.getSample (channel, i)))
                    return channel * actual.getNumSamples() + i;

        return -1;
    }

    float sampleAt (const juce::AudioBuffer<float>& buffer, int index)
    {
        // Reverses firstDifference's index: 700 / 512 is channel 1 and 700 % 512 is sample 188. It
        // must not be called with -1, which would give sample -1 of channel 0.
        return buffer.getSample (index / buffer.getNumSamples(), index % buffer.getNumSamples());
    }
}

// Every mode, through the whole block road (pre-filters, mix, post filter), against
// the reference shapers and fresh framework filters.
TEST (ClipperModes, EveryModeMatchesTheReference)
{
    struct Settings { float knee, ceiling, bias, upperLimit, lowerLimit, harmonicDb, mix; };

    // The second and third rows move only the knee, to its two ends. The fourth changes every
    // field and uses limits of unequal size, so swapping the upper and lower one would show. Its
    // mix and the last row's also let the dry signal through.
    const Settings variants[] {
        { 0.2f, 1.0f, 2.42f, 1.0f, -1.0f, -50.0f, 1.0f },   // the defaults
        { 1.0f, 1.0f, 2.42f, 1.0f, -1.0f, -50.0f, 1.0f },
        { 0.0f, 1.0f, 2.42f, 1.0f, -1.0f, -50.0f, 1.0f },
        { 0.6f, 0.9f, 2.0f, 0.8f, -0.7f, -20.0f, 0.7f },
        { 0.3f, 1.0f, 2.42f, 1.0f, -1.0f, -120.0f, 0.5f },  // harmonic term below -100 dB: off
    };

    const auto rate = reference::oversampledRate;
    // One generator serves all modes and variants, so adding or reordering a case changes the
    // noise of those after it.
    std::mt19937 random (1);

    for (const auto& mode : reference::modes())
    {
        for (const auto& v : variants)
        {
            // The knee differs in every variant, so this line identifies the failing one although
            // it leaves out the other fields.
            SCOPED_TRACE (testing::Message() << "mode " << mode.number << ", knee " << v.knee
                                             << ", ceiling " << v.ceiling << ", mix " << v.mix);
            // A new clipper for each variant starts with empty filter memory, as the filters on
            // the expected side do.
            ClipperDSP clipper;
            reference::prepare (clipper, numChannels, blockSize);
            clipper.mode = mode.number;
            clipper.knee = v.knee;
            clipper.ceiling = v.ceiling;
            clipper.bias = v.bias;
            clipper.upperLimit = v.upperLimit;
            clipper.lowerLimit = v.lowerLimit;
            clipper.harmonicDb = v.harmonicDb;
            clipper.mix = v.mix;

            // Noise up to 8 in size lies far beyond the ceilings and limits, so most samples test
            // the clipped region and the rest the curve below it.
            auto actual = noise (random, 8.0f);
            auto expected = actual;
            reference::run (clipper, actual);

            // These filters run before the shaping loop, in this order. Only modes 11 and 14 have
            // any.
            if (mode.number == 11)
            {
                filter (expected, Coefficients::makeFirstOrderHighPass (rate, 30.0f), rate);
                // The last two arguments are Q and linear gain: 0.8912509 is 10^(-1/20), a cut of
                // 1 dB, and the shelf's 1.2589254 is 10^(2/20), a boost of 2 dB.
                filter (expected, Coefficients::makePeakFilter (rate, 7500.0f, 0.78f, 0.8912509f), rate);
                filter (expected, Coefficients::makeHighShelf (rate, 10000.0f, 0.7f, 1.2589254f), rate);
            }
            else if (mode.number == 14)
            {
                filter (expected, Coefficients::makeFirstOrderHighPass (rate, 100.0f), rate);
            }

            for (int channel = 0; channel < numChannels; ++channel)
            {
                for (int i = 0; i < blockSize; ++i)
                {
                    // The dry share is taken after the pre-filters, so in modes 11 and 14 even the
                    // unshaped part of the mix is filtered.
                    const auto x = expected.getSample (channel, i);
                    const auto s = mode.shape (clipper, x);
                    // The subtraction is done in double and rounded to float once. With mix 0.7
                    // the result is about 0.3 * x + 0.7 * s.
                    expected.setSample (channel, i, static_cast<float> (1.0 - v.mix) * x + v.mix * s);
                }
            }

            // The 10 Hz high-pass follows the mix, so it acts on the dry and the shaped part
            // together.
            if (! mode.clearsPostFilter)
                filter (expected, Coefficients::makeFirstOrderHighPass (rate, 10.0f), rate);

            EXPECT_EQ (clipper.postFilterOn, ! mode.clearsPostFilter);
            const auto at = firstDifference (actual, expected);
            // The streamed values are evaluated only when the check fails, so sampleAt never sees
            // the -1 of a match.
            EXPECT_EQ (at, -1) << sampleAt (actual, at) << " instead of " << sampleAt (expected, at);
        }
    }
}

// The product's vectorised loop, and the general per-sample road it stands in for
// (taken when the 0 dB ramps are switched on), against the plain definition.
TEST (ClipperModes, ProductLoopMatchesThePlainDefinition)
{
    const auto& productMode = reference::modes()[8];
    // Stops the test if the table's order changes, since everything below would then compare the
    // wrong shaper.
    ASSERT_EQ (productMode.number, 8);

    std::mt19937 random (8);
    std::uniform_real_distribution<float> unit (0.0f, 1.0f);

    // Covers both ends of the range and their close neighbours: nextafter gives the largest float
    // below 1. With the 100 random knees, two ceilings and two mixes this makes 107 * 2 * 2 = 428
    // cases.
    std::vector<float> knees { 0.0f, 1.0e-7f, 0.2f, 0.5f, 0.98888886f, std::nextafter (1.0f, 0.0f), 1.0f };
    for (int i = 0; i < 100; ++i)
        knees.push_back (unit (random));

    const auto inf = std::numeric_limits<float>::infinity();
    // Includes both signed zeros, denormals (1e-40 is below the smallest normal float), infinities
    // and NaN, which a plain == would report as different even when both sides yield it.
    const float specials[] { 0.0f, -0.0f, 1.0e-40f, -1.0e-40f, 1.0f, -1.0f, 5.0f, -5.0f, 1.0e30f,
                             -1.0e30f, inf, -inf, std::numeric_limits<float>::quiet_NaN() };

    for (const auto knee : knees)
    {
        for (const auto ceiling : { 1.0f, 0.8f })
        {
            for (const auto mix : { 1.0f, 0.6f })
            {
                SCOPED_TRACE (testing::Message() << "knee " << knee << ", ceiling " << ceiling << ", mix " << mix);

                // Wide noise, noise around the knee and the ceiling, and the special values.
                auto input = noise (random, 6.0f);
                std::uniform_real_distribution<float> nearby (-0.02f, 0.02f);
                // The first 128 samples of each channel sit where the curve changes: for knee 0.2
                // and ceiling 0.8, channel 0 gets 0.18 to 0.22 and channel 1 gets -0.82 to -0.78.
                for (int i = 0; i < blockSize / 4; ++i)
                {
                    input.setSample (0, i, knee + nearby (random));
                    input.setSample (1, i, -(ceiling + nearby (random)));
                }
                // Fills backwards from the end, alternating channels: value 0 goes to channel 0,
                // sample 511, value 1 to channel 1, sample 510, and value 12 to channel 0, sample
                // 499. This stays clear of the 128 samples above.
                for (size_t i = 0; i < std::size (specials); ++i)
                    input.setSample (static_cast<int> (i % numChannels), blockSize - 1 - static_cast<int> (i), specials[i]);

                ClipperDSP fast, general;
                for (auto* c : { &fast, &general })
                {
                    reference::prepare (*c, numChannels, blockSize);
                    c->mode = productMode.number;
                    c->knee = knee;
                    c->ceiling = ceiling;
                    c->mix = mix;
                }
                // The flags are the only difference between the two clippers. No ramp target is
                // set, so one expected buffer serves both.
                general.inputRampOn = general.outputRampOn = true;

                auto expected = input, viaFastLoop = input, viaGeneralRoad = input;
                reference::run (fast, viaFastLoop);
                reference::run (general, viaGeneralRoad);

                for (int channel = 0; channel < numChannels; ++channel)
                {
                    for (int i = 0; i < blockSize; ++i)
                    {
                        const auto x = input.getSample (channel, i);
                        expected.setSample (channel, i, static_cast<float> (1.0 - mix) * x
                                                            + mix * productMode.shape (fast, x));
                    }
                }

                const auto fastAt = firstDifference (viaFastLoop, expected);
                EXPECT_EQ (fastAt, -1) << sampleAt (input, fastAt) << " gave " << sampleAt (viaFastLoop, fastAt)
                                       << " instead of " << sampleAt (expected, fastAt);
                const auto generalAt = firstDifference (viaGeneralRoad, expected);
                EXPECT_EQ (generalAt, -1) << sampleAt (input, generalAt) << " gave " << sampleAt (viaGeneralRoad, generalAt);
                // Without a post filter each output depends on its own input alone, so a NaN or
                // infinity cannot spread to later samples.
                EXPECT_FALSE (fast.postFilterOn);
                EXPECT_FALSE (general.postFilterOn);
            }
        }
    }
}

// Both ramps advance sample by sample, through channel 0 first and then channel 1,
// and carry their position into the next block.
TEST (ClipperModes, RampsRunThroughTheChannelsInOrder)
{
    constexpr double rate = 48000.0;
    constexpr int rampBlock = 400;      // the 480-sample ramps cross channels and blocks
    constexpr float mix = 0.5f;
    constexpr float inputTargetDb = -6.0f, outputTargetDb = 3.0f;

    ClipperDSP clipper;
    reference::prepare (clipper, numChannels, rampBlock, rate);
    clipper.mode = 3;
    clipper.mix = mix;
    clipper.inputRampOn = clipper.outputRampOn = true;
    clipper.inputRampDb.setTargetValue (inputTargetDb);
    clipper.outputRampDb.setTargetValue (outputTargetDb);

    juce::SmoothedValue<float> inputRamp, outputRamp;
    // reset sets 48000 * 0.01 = 480 steps and jumps to the present target, so it has to come
    // before setTargetValue, or there would be no ramp left to follow.
    for (auto* ramp : { &inputRamp, &outputRamp })
        ramp->reset (rate, 0.01);
    inputRamp.setTargetValue (inputTargetDb);
    outputRamp.setTargetValue (outputTargetDb);

    // Decibels to linear gain: -6 dB gives about 0.501 and 3 dB about 1.413. At -100 dB and below
    // the gain is exactly 0.
    const auto toGain = [] (float db) { return db > -100.0f ? std::pow (10.0f, db * 0.05f) : 0.0f; };
    const auto& softMode = reference::modes()[3];
    std::mt19937 random (3);

    for (int block = 0; block < 2; ++block)
    {
        auto actual = noise (random, 2.0f, rampBlock);
        auto expected = actual;
        reference::run (clipper, actual);

        // This nesting sets the ramp order. In block 0, channel 0 takes steps 1 to 400 and channel
        // 1 reaches the target at its 80th sample; from there on, block 1 included, both gains
        // hold.
        for (int channel = 0; channel < numChannels; ++channel)
        {
            for (int i = 0; i < rampBlock; ++i)
            {
                const auto x = expected.getSample (channel, i);
                // The input gain reaches only the shaped path, while the dry x stays as it came;
                // the output gain scales the finished mix. Each sample takes exactly one step of
                // each ramp, the first input step being -6 / 480 = -0.0125 dB.
                const auto e = x * toGain (inputRamp.getNextValue());
                const auto y = static_cast<float> (1.0 - mix) * x + mix * softMode.shape (clipper, e);
                expected.setSample (channel, i, y * toGain (outputRamp.getNextValue()));
            }
        }

        const auto at = firstDifference (actual, expected);
        EXPECT_EQ (at, -1) << "block " << block << ": " << sampleAt (actual, at) << " instead of " << sampleAt (expected, at);
    }

    // An exact comparison works because a smoothed value is set to the target itself on its last
    // step, not to a rounded sum of increments.
    EXPECT_EQ (clipper.inputRampDb.getCurrentValue(), inputTargetDb);
}

// The five designs equal the framework's own for the rate, and preparing again with
// the same spec keeps them and clears every filter's memory.
TEST (ClipperFilters, DesignsMatchTheFrameworkAndPrepareClearsState)
{
    using Design = std::function<Coefficients::Ptr (double)>;
    // The pointer to member lets one loop pair each of the clipper's filters with the framework
    // call it must equal.
    struct Stage { ClipperDSP::FilterStage ClipperDSP::* member; Design design; };

    const Stage stages[] {
        { &ClipperDSP::highPass10Hz, [] (double r) { return Coefficients::makeFirstOrderHighPass (r, 10.0f); } },
        { &ClipperDSP::highPass30Hz, [] (double r) { return Coefficients::makeFirstOrderHighPass (r, 30.0f); } },
        { &ClipperDSP::peak7500Hz, [] (double r)
          { return Coefficients::makePeakFilter (r, 7500.0f, 0.78f, static_cast<float> (std::pow (10.0, -0.05))); } },
        { &ClipperDSP::highShelf10kHz, [] (double r)
          { return Coefficients::makeHighShelf (r, 10000.0f, 0.7f, static_cast<float> (std::pow (10.0, 0.1))); } },
        { &ClipperDSP::highPass100Hz, [] (double r) { return Coefficients::makeFirstOrderHighPass (r, 100.0f); } },
    };

    const auto expectDesigns = [&] (const ClipperDSP& clipper, double rate)
    {
        for (const auto& stage : stages)
        {
            const auto& actual = (clipper.*stage.member).state->coefficients;
            const auto expected = stage.design (rate)->coefficients;
            // A size mismatch leaves only this lambda, before the loop can read past the shorter
            // array; the test itself carries on.
            ASSERT_EQ (actual.size(), expected.size());

            for (int i = 0; i < actual.size(); ++i)
                EXPECT_EQ (actual[i], expected[i]) << "rate " << rate << ", coefficient " << i;
        }
    };

    std::mt19937 random (5);

    for (const auto rate : { 4 * 44100.0, 8 * 48000.0 })
    {
        // The second clipper stays unused until the comparison, so it shows what empty filter
        // memory produces.
        ClipperDSP clipper, fresh;
        reference::prepare (clipper, numChannels, blockSize, rate);
        reference::prepare (fresh, numChannels, blockSize, rate);
        expectDesigns (clipper, rate);
        EXPECT_EQ (clipper.sampleRate, rate);

        // Fill every stage's memory: mode 11 runs four of them, mode 14 the fifth.
        for (const auto m : { 11, 14 })
        {
            clipper.mode = m;
            auto buffer = noise (random, 1.0f);
            reference::run (clipper, buffer);
        }

        // Same rate, block size and channels as before, but now with memory left over from the
        // noise above.
        reference::prepare (clipper, numChannels, blockSize, rate);
        expectDesigns (clipper, rate);

        for (const auto m : { 11, 14 })
        {
            // When mode 14 starts, both clippers have run the same mode 11 block, so any memory
            // they share from it is equal, and a difference can only come from state that survived
            // the second prepare.
            clipper.mode = fresh.mode = m;
            auto input = noise (random, 1.0f);
            auto again = input, first = input;
            reference::run (clipper, again);
            reference::run (fresh, first);
            EXPECT_EQ (firstDifference (again, first), -1) << "mode " << m << ", rate " << rate;
        }
    }
}
