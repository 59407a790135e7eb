#pragma once

#include "dsp/ClipperDSP.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

/** A plain, sample-by-sample restatement of the clipper's shapers, written
    independently of the optimised code: branches where the definition branches,
    std::min/std::max with the argument order that sends NaN to the bound. */
namespace reference
{
    inline float clampTo (float v, float lower, float upper)
    {
        return std::max (lower, std::min (upper, v));
    }

    inline float softClip (float x, float knee, float ceiling)
    {
        const auto xc = clampTo (x, -5.0f, 5.0f);
        auto a = std::abs (xc);

        if (a > knee)
        {
            const auto k = knee == 1.0f ? 0.98888886f : knee;
            const auto t = (a - k) / (ceiling - k);
            a = juce::dsp::FastMathApproximations::tanh (t) * (ceiling - k) + k;
        }

        return xc < 0.0f ? -a : a;
    }

    /** G(d) x v: the gain and the product in double, the result in single. */
    inline float gain (double decibels, float v)
    {
        return static_cast<float> (std::pow (10.0, decibels * 0.05) * static_cast<double> (v));
    }

    using Shaper = float (*) (const ClipperDSP&, float);

    struct Mode
    {
        int number;
        Shaper shape;
        bool clearsPostFilter;
    };

    /** Shapers of modes 0 to 14 followed by out-of-range modes, which give 0. */
    const std::vector<Mode>& modes();

    /** Bit equality, with every NaN equal to every other. */
    inline bool sameSample (float a, float b)
    {
        if (std::isnan (a) || std::isnan (b))
            return std::isnan (a) && std::isnan (b);

        std::uint32_t x, y;
        std::memcpy (&x, &a, sizeof (x));
        std::memcpy (&y, &b, sizeof (y));
        return x == y;
    }

    constexpr double oversampledRate = 4 * 48000.0;

    inline void prepare (ClipperDSP& clipper, int numChannels, int numSamples, double rate = oversampledRate)
    {
        clipper.prepare ({ rate, static_cast<juce::uint32> (numSamples), static_cast<juce::uint32> (numChannels) });
    }

    /** Runs the clipper in place over the whole buffer. */
    inline void run (ClipperDSP& clipper, juce::AudioBuffer<float>& buffer, bool bypassed = false)
    {
        juce::dsp::AudioBlock<float> block (buffer);
        juce::dsp::ProcessContextReplacing<float> context (block);
        context.isBypassed = bypassed;
        clipper.process (context);
    }
}
