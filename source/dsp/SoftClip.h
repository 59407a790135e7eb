#pragma once

#include <cmath>

/** The soft-clip curve and the single-precision helpers every shaper mode shares.
    All of it is inline and branch-free so that the clipper's per-sample loops
    vectorise and call no library function.
*/
namespace softclip
{
    /** Inputs are limited to this range before shaping; the curve is tuned for it. */
    constexpr float inputLimit = 5.0f;

    /** Knee used in place of exactly 1, so the curve's denominator stays non-zero
        when knee and ceiling are both 1. */
    constexpr float unityKneeSubstitute = 0.98888886f;

    /** The smaller of v and upper; a NaN v gives upper (the order minps uses). */
    inline float minimum (float v, float upper) noexcept    { return v < upper ? v : upper; }

    /** The larger of v and lower; a NaN v gives lower. */
    inline float maximum (float v, float lower) noexcept    { return v > lower ? v : lower; }

    /** The upper bound first, then the lower one: a NaN v ends up at upper. */
    inline float clamp (float v, float lower, float upper) noexcept
    {
        return maximum (minimum (v, upper), lower);
    }

    /** juce::dsp::FastMathApproximations::tanh written out, in the same nesting,
        so the results are identical. */
    inline float tanhApprox (float x) noexcept
    {
        const auto x2 = x * x;
        const auto numerator = x * (135135.0f + x2 * (17325.0f + x2 * (378.0f + x2)));
        const auto denominator = 135135.0f + x2 * (62370.0f + x2 * (3150.0f + 28.0f * x2));
        return numerator / denominator;
    }

    /** The knee the curve is bent from (see unityKneeSubstitute). */
    inline float effectiveKnee (float knee) noexcept
    {
        return knee == 1.0f ? unityKneeSubstitute : knee;
    }

    /** The curve for one sample, with the knee already substituted and
        range = ceiling - bentKnee. Inlined into the clipper's loops. */
    inline float shape (float x, float knee, float bentKnee, float range) noexcept
    {
        // |clamp (x, -5, 5)| with the sign taken from x: the same values, NaN giving
        // +5 as before, in one minimum instead of a clamp.
        const auto magnitude = minimum (std::abs (x), inputLimit);

        // Computed for every sample and then selected, so the loop needs no branch.
        const auto bent = tanhApprox ((magnitude - bentKnee) / range) * range + bentKnee;
        const auto shaped = magnitude > knee ? bent : magnitude;

        return x < 0.0f ? -shaped : shaped;
    }
}

/** Soft clip: unchanged up to the knee, then a tanh-like bend into the ceiling.
    The bend overshoots the ceiling for large inputs when knee is near ceiling;
    callers that need a hard bound clamp afterwards. */
inline float softClipSample (float x, float knee, float ceiling) noexcept
{
    const auto bentKnee = softclip::effectiveKnee (knee);
    return softclip::shape (x, knee, bentKnee, ceiling - bentKnee);
}
