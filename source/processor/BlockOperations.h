#pragma once

#include <juce_dsp/juce_dsp.h>

#if defined(__SSE2__) || defined(_M_X64)
 #include <emmintrin.h>
 #define TARVO_CLAMP_WITH_SSE 1
#endif

/** Sample loops of the audio road that juce::dsp offers only in a slower form. */
namespace BlockOperations
{
    /** Applies a gain stage to every channel of the block, as juce::dsp::Gain::process
        does (one ramp step per sample index, shared by the channels), but ramps sample
        by sample only while the stage is ramping and multiplies by the steady gain for
        the rest, with no scratch array on the stack. */
    inline void applyGain (juce::dsp::Gain<float>& stage, const juce::dsp::AudioBlock<float>& block) noexcept
    {
        const auto numSamples = block.getNumSamples();
        const auto numChannels = block.getNumChannels();
        size_t i = 0;

        for (; i < numSamples && stage.isSmoothing(); ++i)
        {
            const auto gain = stage.processSample (1.0f);
            for (size_t ch = 0; ch < numChannels; ++ch)
                block.getChannelPointer (ch)[i] *= gain;
        }

        // Steady: the current value is the target. Unity leaves the samples as they are.
        if (const auto gain = stage.getGainLinear(); i < numSamples && gain != 1.0f)
            block.getSubBlock (i).multiplyBy (gain);
    }

    /** Moves a ramping stage on by the block's length without touching any sample. */
    inline void skipGain (juce::dsp::Gain<float>& stage, juce::dsp::AudioBlock<float> block) noexcept
    {
        if (! stage.isSmoothing() || block.getNumSamples() == 0)
            return;

        juce::dsp::ProcessContextReplacing<float> context (block);
        context.isBypassed = true; // the stage then only advances its ramp
        stage.process (context);
    }

    /** Limits every sample to plus and minus full scale; a NaN becomes +1. */
    inline void clampToFullScale (const juce::dsp::AudioBlock<float>& block) noexcept
    {
        const auto numSamples = block.getNumSamples();
        for (size_t ch = 0; ch < block.getNumChannels(); ++ch)
        {
            auto* samples = block.getChannelPointer (ch);
            size_t i = 0;
           #if TARVO_CLAMP_WITH_SSE
            // minps (s, 1) is exactly s < 1 ? s : 1 and maxps (s, -1) exactly s > -1 ? s : -1,
            // NaN included, which the compiler's own vector code spends masks on.
            constexpr size_t lanes = 4;
            const auto one = _mm_set1_ps (1.0f);
            const auto minusOne = _mm_set1_ps (-1.0f);
            for (; i + lanes <= numSamples; i += lanes)
                _mm_storeu_ps (samples + i, _mm_max_ps (_mm_min_ps (_mm_loadu_ps (samples + i), one), minusOne));
           #endif
            for (; i < numSamples; ++i)
            {
                auto s = samples[i];
                s = s < 1.0f ? s : 1.0f;
                s = s > -1.0f ? s : -1.0f;
                samples[i] = s;
            }
        }
    }
}
