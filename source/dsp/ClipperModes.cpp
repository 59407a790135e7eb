/*
 * Maps one input sample to one shaped sample, with no memory between samples. A mode number picks
 * the curve, which is built from shared parts: decibel gains, the soft curve and a clamp that
 * applies its upper bound first. Modes 10 to 14 chain several stages, letting the signal swing to
 * about 2.51 (+8 dB) before the last ones bring it under the ceiling. Modes 12 and 13 run the same
 * chain with different constants.
 */
#include "dsp/ClipperDSP.h"

// The fifteen shaper modes. Gains G(d) are applied in double and rounded to single;
// everything else stays in single precision.
namespace
{
    using softclip::clamp;

    /** A decibel gain worked out once in double and applied in double. */
    struct Gain
    {
        double factor;

        float operator() (float v) const noexcept   { return static_cast<float> (factor * v); }
    };

    const Gain minus4Db { juce::Decibels::decibelsToGain (-4.0) };
    const Gain minus6Db { juce::Decibels::decibelsToGain (-6.0) };
    const Gain minus13Db { juce::Decibels::decibelsToGain (-13.0) };
    const Gain minus17p2Db { juce::Decibels::decibelsToGain (-17.2) };
    const Gain plus0p2Db { juce::Decibels::decibelsToGain (0.2) };
    const Gain plus1Db { juce::Decibels::decibelsToGain (1.0) };
    const Gain plus1p5Db { juce::Decibels::decibelsToGain (1.5) };
    const Gain plus6Db { juce::Decibels::decibelsToGain (6.0) };
    const Gain plus9p6Db { juce::Decibels::decibelsToGain (9.6) };
    const Gain plus12Db { juce::Decibels::decibelsToGain (12.0) };
    const Gain plus24Db { juce::Decibels::decibelsToGain (24.0) };

    /** The +8 dB ceiling and lower bound of the staged modes. */
    const float stageLimit = juce::Decibels::decibelsToGain (8.0f);

    constexpr float fixedBias = 2.42f;          // modes 12 and 13 do not follow `bias`
    constexpr float third = 0.33333334f;
    constexpr float squareOffset = 1.72f;
    constexpr float fullScale = 1.0f;

    // Modes 12 and 13: an inner curve with its own knee and bounds.
    constexpr float innerCeiling = 1.0f;
    constexpr float innerLower = -0.8f;
    constexpr float innerUpper = 0.99995f;

    // Mode 7's blend of rectified, tanh-shaped and plain terms.
    constexpr double rectifiedWeight = 0.07648;
    constexpr double plainWeightA = 0.1135;
    constexpr double tanhWeight = 0.20716;
    constexpr double plainWeightB = 0.4135;

    // Mode 9's fourth-power term.
    constexpr float quarticWeight = 0.0014224f;

    float soft (float v, float k, float c) noexcept     { return softClipSample (v, k, c); }
    // JUCE's tanh and sinh approximations are meant for arguments between -5 and 5, so callers
    // clamp to that range first.
    float fastTanh (float v) noexcept                   { return juce::dsp::FastMathApproximations::tanh (v); }
    float fastSinh (float v) noexcept                   { return juce::dsp::FastMathApproximations::sinh (v); }

    struct LayeredVoicing
    {
        float offset;
        float innerKnee;
        Gain secondGain;
        Gain finalGain;
    };

    // These copy Gains defined above, and objects in one file initialise in order of definition,
    // so they must stay below them. Mode 13's inner knee equals innerCeiling; the curve then bends
    // from 0.98888886, which keeps its range from being zero.
    const LayeredVoicing mode12Voicing { 0.088f, 0.5f, plus12Db, minus13Db };
    const LayeredVoicing mode13Voicing { 0.14f, 1.0f, plus24Db, minus17p2Db };

    float layered (float e, float k, float c, const LayeredVoicing& voicing) noexcept
    {
        const auto u = clamp (plus12Db (e), -fullScale, fullScale);
        // Squaring after the bias makes the curve uneven: in mode 12, u = -1, 0 and 1 give v of
        // about -0.96, 0.32 and 2.27. Silence therefore leaves as a constant, not as zero.
        const auto lifted = static_cast<double> (u + fixedBias);
        const auto square = static_cast<float> (lifted * lifted);
        const auto v = square * third - squareOffset + voicing.offset;
        const auto t = clamp (soft (v, voicing.innerKnee, innerCeiling), innerLower, innerUpper);
        const auto w = minus6Db (t);
        auto o = clamp (soft (voicing.secondGain (w), k, stageLimit), -stageLimit, fixedBias);
        o = soft (o, k, c);
        return clamp (voicing.finalGain (o), -c, c);
    }
}

// Only answers the question: shapeSample is const and cannot write postFilterOn, so the code that
// runs the loop has to.
bool ClipperDSP::clearsPostFilter (int m) noexcept
{
    return m == 2 || m == 3 || m == 8 || m == 9;
}

float ClipperDSP::shapeSample (int m, float e, float harmonicGain) const noexcept
{
    const auto k = knee;
    const auto c = ceiling;
    const auto b = bias;
    const auto L = stageLimit;

    switch (m)
    {
        case 0:
            // Bounded by the stage limit and bias, not by the ceiling. With the default knee and
            // bias, an input of 5 bends to about 2.44 and is cut to 2.42, while -5 stays at about
            // -2.44.
            return clamp (soft (e, k, L), -L, b);

        case 1:
        {
            // With a bias of 1 or more the sum never changes sign, so the square keeps rising with
            // the input; between -1 and 1 it would fold back.
            auto v = clamp (minus4Db (e), -fullScale, fullScale) + b;
            v = v * v * third - squareOffset;
            return clamp (soft (v, k, L), -L, L);
        }

        case 2:
            return clamp (e, -c, c);

        case 3:
            // The one mode without a clamp, so the curve's small overshoot past the ceiling
            // reaches the output.
            return soft (e, k, c);

        case 4:
            return clamp (e, lowerLimit, upperLimit);

        case 5:
            return clamp (soft (e, k, upperLimit), lowerLimit, upperLimit);

        case 6:
            // The rectified term takes the raw input, not the shaped one, so large peaks can pass
            // the ceiling until the clamp.
            return clamp (soft (e, k, c) + harmonicGain * std::abs (e), -c, c);

        case 7:
        {
            const auto o = clamp (soft (e, k, c), -softclip::inputLimit, softclip::inputLimit);
            const auto od = static_cast<double> (o);
            // The plain terms outweigh the others, so polarity flips, and the rectified term makes
            // the halves unequal: o = 0.5 gives about -0.39, o = -0.5 about 0.62.
            const auto rectified = static_cast<float> (rectifiedWeight * std::abs (od) - plainWeightA * od);
            const auto bent = static_cast<float> (tanhWeight * fastTanh (o) - plainWeightB * od);
            return clamp (plus9p6Db (rectified + bent), -c, c);
        }

        case 8:
            return clamp (soft (e, k, c), -c, c);

        case 9:
        {
            const auto limit = softclip::inputLimit;
            const auto z = clamp (e, -limit, limit);
            const auto w = clamp (fastSinh (z), -limit, limit);
            // z squared is exact in double, so squaring it again rounds only once.
            const auto zz = static_cast<double> (z) * z;
            const auto quartic = static_cast<float> (zz * zz);
            // The first term is |z| to the fifth power, never negative, so it lifts both
            // polarities: 4.4 at z = 5 or -5, but only 0.0014 at 1 or -1.
            const auto y = quartic * (std::abs (z) * quarticWeight) + fastSinh (w);
            return clamp (fastTanh (clamp (y, -limit, limit)), -c, c);
        }

        case 10:
        {
            auto o = clamp (soft (e, k, L), -L, b);
            o = soft (o, k, c);
            return clamp (plus0p2Db (o), -c, c);
        }

        case 11:
        {
            auto o = clamp (soft (e, k, L), -L, b);
            o = clamp (soft (o, k, L), -L, b);
            o = soft (o, k, c);
            return clamp (plus1p5Db (o), -c, c);
        }

        case 12:
            return layered (e, k, c, mode12Voicing);

        case 13:
            return layered (e, k, c, mode13Voicing);

        case 14:
        {
            auto o = clamp (soft (e, k, L), -L, b);
            o = clamp (soft (plus6Db (o), k, L), -L, b);
            o = soft (minus4Db (o), k, c);
            return clamp (plus1Db (o), -c, c);
        }

        default:
            return 0.0f;
    }
}
