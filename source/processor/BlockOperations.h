#pragma once

#include <juce_dsp/juce_dsp.h>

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
            for (size_t i = 0; i < numSamples; ++i)
            {
                auto s = samples[i];
                s = s < 1.0f ? s : 1.0f;
                s = s > -1.0f ? s : -1.0f;
                samples[i] = s;
            }
        }
    }
}
