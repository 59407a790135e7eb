/*
 * Runs ClipperDSP on small buffers and checks its output against known figures, the reference
 * shapers or a second instance. Each processing test prepares its clipper first, then sets mode
 * and parameters, then calls run, which overwrites the buffer. Besides the curve itself, the tests
 * follow state that outlives a block: the input ramp and postFilterOn, which a non-empty block in
 * product mode switches off and a later mode does not switch back on.
 */
#include "dsp/ClipperReference.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>

namespace
{
    using reference::sameSample;

    constexpr int productMode = 8;

    /** Distance in units in the last place between two floats of the same sign. */
    long ulpsBetween (float a, float b)
    {
        // Read as integers, neighbouring floats of one sign differ by 1: 1.0f is 0x3F800000 and
        // the float just below it 0x3F7FFFFF. Across zero the difference would mean nothing.
        std::int32_t x, y;
        std::memcpy (&x, &a, sizeof (x));
        std::memcpy (&y, &b, sizeof (y));
        return std::labs (static_cast<long> (x) - static_cast<long> (y));
    }

    // Gives every channel the same samples, so the channels can be checked against one
    // expectation.
    juce::AudioBuffer<float> bufferOf (std::initializer_list<float> samples, int numChannels = 1)
    {
        juce::AudioBuffer<float> buffer (numChannels, static_cast<int> (samples.size()));

        for (int channel = 0; channel < numChannels; ++channel)
        {
            int i = 0;
            for (auto s : samples)
                buffer.setSample (channel, i++, s);
        }

        return buffer;
    }
}

// The product's curve at the figures it is known by. Rounded figures are printed to
// seven decimals, which below 1 cannot tell neighbouring floats apart: the output
// must round to the figure and lie within one ulp of the float nearest to it.
// Exact figures (the clamp, inputs under the knee) must match bit for bit.
TEST (ClipperStage, ProductCurveGivesItsFigures)
{
    constexpr bool rounded = true, exact = false;
    // Half a unit of the seventh decimal: 0.7615942 accepts outputs from 0.76159415 to 0.76159425.
    constexpr double halfLastDigit = 0.5e-7;

    struct Figure { std::optional<float> knee; float input; double output; bool isRounded; };

    // With knee 0.5 and input 1, t is 0.5 / 0.5 = 1 and the output 0.7616 x 0.5 + 0.5 = 0.8808. At
    // knee 1 the comparison uses 1 but the curve uses 0.98888886, so 1.0 passes unshaped while the
    // next float above it drops to 0.9973511. The approximated tanh slightly exceeds 1 at 5, and
    // the clamp turns that into an exact 1.
    const Figure figures[] {
        { 1.0f, 0.25f, 0.25, exact },
        { 1.0f, 0.995f, 0.995, exact },         // above the substituted knee, still unshaped
        { 1.0f, 1.0f, 1.0, exact },
        { 1.0f, 1.0000001f, 0.9973511, rounded },
        { 1.0f, 1.01f, 0.9995137, rounded },
        { 1.0f, 1.04f, 0.9999983, rounded },
        { 1.0f, 1.045f, 1.0, exact },
        { 1.0f, 3.0f, 1.0, exact },
        { 1.0f, 1.0e30f, 1.0, exact },
        { 0.0f, 0.5f, 0.4621172, rounded },
        { 0.0f, 1.0f, 0.7615942, rounded },
        { 0.0f, 2.0f, 0.9640276, rounded },
        { 0.0f, 5.0f, 1.0, exact },
        { 0.0f, 6.0f, 1.0, exact },
        { 0.5f, 0.3f, 0.3, exact },
        { 0.5f, 0.5f, 0.5, exact },
        { 0.5f, 1.0f, 0.8807971, rounded },
        { 0.5f, 2.0f, 0.9975278, rounded },
        { std::nullopt, 0.2f, 0.2, exact },     // the constructor's knee
        { std::nullopt, 0.5f, 0.4866859, rounded },
    };

    for (const auto& f : figures)
    {
        // A new clipper for every figure, so an empty knee means the constructor's value and not
        // the one from the row before.
        ClipperDSP clipper;
        reference::prepare (clipper, 1, 2);
        clipper.mode = productMode;

        if (f.knee)
            clipper.knee = *f.knee;

        // Both signs go through in one block, the positive input at index 0 and the negative at
        // index 1, to show that the curve is odd.
        auto buffer = bufferOf ({ f.input, -f.input });
        reference::run (clipper, buffer);

        for (const auto sign : { 1.0, -1.0 })
        {
            const auto output = buffer.getSample (0, sign > 0 ? 0 : 1);
            const auto figure = sign * f.output;
            SCOPED_TRACE (testing::Message() << "knee " << clipper.knee << ", input " << sign * f.input);

            if (f.isRounded)
            {
                EXPECT_LE (std::abs (static_cast<double> (output) - figure), halfLastDigit) << output;
                EXPECT_LE (ulpsBetween (output, static_cast<float> (figure)), 1) << output;
            }
            else
            {
                // Narrowing the double figure to float gives the same bits as the float literal
                // used as input, so 0.3 can be compared exactly.
                EXPECT_TRUE (sameSample (output, static_cast<float> (figure))) << output;
            }
        }
    }
}

TEST (ClipperStage, InputsBeyondFiveShapeAsFive)
{
    const auto inf = std::numeric_limits<float>::infinity();

    // Knee 0.9 makes the curve overshoot, so the limit is visible without a clamp.
    for (const auto knee : { 0.0f, 0.5f, 0.9f, 1.0f })
    {
        for (const auto beyond : { 5.0001f, 7.0f, 1.0e20f, inf })
        {
            // The input is limited before the sign is restored, so both ends are checked, infinity
            // included.
            EXPECT_EQ (softClipSample (beyond, knee, 1.0f), softClipSample (5.0f, knee, 1.0f));
            EXPECT_EQ (softClipSample (-beyond, knee, 1.0f), softClipSample (-5.0f, knee, 1.0f));
        }

        // NaN lands on the upper bound and has no sign of its own here, hence the comparison with
        // +5 alone.
        EXPECT_EQ (softClipSample (std::numeric_limits<float>::quiet_NaN(), knee, 1.0f),
                   softClipSample (5.0f, knee, 1.0f));
    }
}

TEST (ClipperStage, NonFiniteInputGivesNaNEvenFullyShaped)
{
    const auto inf = std::numeric_limits<float>::infinity();
    const auto nan = std::numeric_limits<float>::quiet_NaN();

    ClipperDSP clipper;
    reference::prepare (clipper, 2, 4);
    clipper.mode = productMode;

    // The finite sample comes last, so a NaN carried over from the earlier samples would show up
    // in it.
    auto buffer = bufferOf ({ nan, inf, -inf, 0.5f }, 2);
    reference::run (clipper, buffer);

    for (int channel = 0; channel < 2; ++channel)
    {
        // The shaper alone would turn these into finite values. NaN comes from the dry term: even
        // at weight 0, 0 x inf and 0 x NaN are NaN.
        EXPECT_TRUE (std::isnan (buffer.getSample (channel, 0)));
        EXPECT_TRUE (std::isnan (buffer.getSample (channel, 1)));
        EXPECT_TRUE (std::isnan (buffer.getSample (channel, 2)));
        EXPECT_TRUE (std::isfinite (buffer.getSample (channel, 3)));
    }
}

TEST (ClipperStage, BypassedBlockIsUntouchedAndRampsHold)
{
    // The twin gets the same settings but skips the bypassed block, which makes it the measure of
    // undisturbed state.
    ClipperDSP clipper, twin;

    for (auto* c : { &clipper, &twin })
    {
        reference::prepare (*c, 1, 8);
        c->mode = productMode;
        c->inputRampOn = true;
        c->inputRampDb.setTargetValue (-6.0f);
    }

    auto bypassed = bufferOf ({ 2.0f, -3.0f, 0.5f });
    reference::run (clipper, bypassed, true);

    EXPECT_EQ (bypassed.getSample (0, 0), 2.0f);
    EXPECT_EQ (bypassed.getSample (0, 1), -3.0f);
    EXPECT_EQ (bypassed.getSample (0, 2), 0.5f);
    // The ramp has a target of -6 dB but must still stand at its start, since bypassed samples do
    // not advance it.
    EXPECT_EQ (clipper.inputRampDb.getCurrentValue(), 0.0f);
    // Product mode would have switched the filter off had the block been processed.
    EXPECT_TRUE (clipper.postFilterOn);

    // The next real block carries on exactly as if the bypassed one had never come.
    auto a = bufferOf ({ 2.0f, -3.0f, 0.5f });
    // Separate buffers, because run works in place.
    auto b = bufferOf ({ 2.0f, -3.0f, 0.5f });
    reference::run (clipper, a);
    reference::run (twin, b);

    for (int i = 0; i < a.getNumSamples(); ++i)
        EXPECT_TRUE (sameSample (a.getSample (0, i), b.getSample (0, i)));
}

TEST (ClipperStage, EmptyBlockKeepsPostFilter)
{
    ClipperDSP clipper;
    reference::prepare (clipper, 2, 16);
    clipper.mode = productMode;

    // Two channels but no samples: selecting product mode is not enough to switch the filter off,
    // a sample has to be processed.
    juce::AudioBuffer<float> empty (2, 0);
    reference::run (clipper, empty);

    EXPECT_TRUE (clipper.postFilterOn);
}

TEST (ClipperStage, UnknownModeGivesAttenuatedDry)
{
    // 3.0 lies beyond the curve's range and shows that the dry signal is not clamped.
    const auto input = { 0.9f, -0.4f, 3.0f };

    for (const auto unknown : { 15, -1, 1000 })
    {
        for (const auto mix : { 1.0f, 0.25f })
        {
            ClipperDSP clipper;
            reference::prepare (clipper, 1, 4);

            // Switch the post filter off first so the dry term arrives as it is.
            clipper.mode = productMode;
            // One silent sample is enough, but an empty block would leave the filter on.
            auto first = bufferOf ({ 0.0f });
            reference::run (clipper, first);

            clipper.mode = unknown;
            clipper.mix = mix;
            auto buffer = bufferOf (input);
            reference::run (clipper, buffer);

            int i = 0;
            for (auto x : input)
            {
                // At mix 0.25 an input of 0.9 gives 0.75 x 0.9 = 0.675. At mix 1 the input -0.4
                // gives a dry term of -0, and adding +0 makes it +0; sameSample tells the two
                // zeros apart, so the sum may not be shortened to the dry term.
                const auto expected = static_cast<float> (1.0 - mix) * x + mix * 0.0f;  // +0 at mix 1
                EXPECT_TRUE (sameSample (buffer.getSample (0, i++), expected))
                    << "mode " << unknown << ", mix " << mix << ", input " << x;
            }
        }
    }
}

TEST (ClipperStage, PostFilterStaysOffAfterProductMode)
{
    ClipperDSP clipper, fresh;
    constexpr int blockSize = 256;
    // A constant level is what a high-pass removes, so a filter at work shows as a decay while an
    // inactive one leaves the samples equal.
    constexpr float level = 0.5f;

    for (auto* c : { &clipper, &fresh })
        reference::prepare (*c, 1, blockSize);

    clipper.mode = productMode;
    juce::AudioBuffer<float> first (1, blockSize);
    first.clear();
    reference::run (clipper, first);
    EXPECT_FALSE (clipper.postFilterOn);

    // Mode 0 does not clear the filter itself, so any difference between the two instances comes
    // from the earlier product block.
    clipper.mode = 0;
    fresh.mode = 0;
    juce::AudioBuffer<float> afterProduct (1, blockSize), filtered (1, blockSize);
    juce::FloatVectorOperations::fill (afterProduct.getWritePointer (0), level, blockSize);
    juce::FloatVectorOperations::fill (filtered.getWritePointer (0), level, blockSize);

    reference::run (clipper, afterProduct);
    reference::run (fresh, filtered);

    const auto shaped = reference::modes()[0].shape (clipper, level);
    EXPECT_FALSE (clipper.postFilterOn);
    for (int i = 0; i < blockSize; ++i)
        EXPECT_TRUE (sameSample (afterProduct.getSample (0, i), shaped));

    // 256 samples at 192 kHz last about 1.3 ms, long enough for the last sample to fall measurably
    // below the shaped level.
    EXPECT_TRUE (fresh.postFilterOn);
    EXPECT_LT (filtered.getSample (0, blockSize - 1), shaped);  // the 10 Hz high-pass at work
}
