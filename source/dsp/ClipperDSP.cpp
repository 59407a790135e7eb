#include "dsp/ClipperDSP.h"

namespace
{
    using Coefficients = juce::dsp::IIR::Coefficients<float>;

    constexpr int productMode = 8;          // soft knee into the ceiling, then a hard clamp
    constexpr int filterChainMode = 11;     // pre-filtered by the 30 Hz, 7.5 kHz and 10 kHz stages
    constexpr int lowCutMode = 14;          // pre-filtered by the 100 Hz stage

    constexpr float postCutHz = 10.0f;
    constexpr float chainCutHz = 30.0f;
    constexpr float chainPeakHz = 7500.0f;
    constexpr float chainPeakQ = 0.78f;
    constexpr double chainPeakDb = -1.0;
    constexpr float chainShelfHz = 10000.0f;
    constexpr float chainShelfQ = 0.7f;
    constexpr double chainShelfDb = 2.0;
    constexpr float lowCutHz = 100.0f;

    /** The gain factor is worked out in double and handed to the design in single. */
    float gainFactor (double decibels) noexcept
    {
        return static_cast<float> (juce::Decibels::decibelsToGain (decibels));
    }

    void design (ClipperDSP::FilterStage& stage, const juce::dsp::ProcessSpec& spec,
                 const Coefficients::Ptr& coefficients)
    {
        stage.prepare (spec);
        *stage.state = *coefficients;
    }

    /** The product mode's settings for one block, taken once. */
    struct ProductCurve
    {
        float knee, bentKnee, range, ceiling, dry, wet;
    };

    /** The channel loop of the product mode. Every version below does the same IEEE
        operations in the same order (no fused multiply-add: see CMakeLists.txt), so all
        give the same bits. */
    forcedinline void clipChannelLoop (float* samples, size_t numSamples,
                                       ProductCurve curve) noexcept
    {
        for (size_t i = 0; i < numSamples; ++i)
        {
            const auto x = samples[i];
            const auto shaped = softclip::shape (x, curve.knee, curve.bentKnee, curve.range);
            const auto s = softclip::clamp (shaped, -curve.ceiling, curve.ceiling);

            // The dry term stays even at mix 1: it is what turns a non-finite input into NaN.
            samples[i] = curve.dry * x + curve.wet * s;
        }
    }

   #if defined (__GNUC__) && ! defined (__clang__) && __GNUC__ >= 11 && defined (__x86_64__) && defined (__ELF__)
    // Where the loader can choose between versions (ELF on x86-64), the loop is also
    // built for AVX2 and AVX-512 machines.
    __attribute__ ((target_clones ("default", "arch=x86-64-v3", "arch=x86-64-v4")))
    void clipChannel (float* samples, size_t numSamples, ProductCurve curve) noexcept
    {
        clipChannelLoop (samples, numSamples, curve);
    }
   #elif defined (__GNUC__) && ! defined (__clang__) && __GNUC__ >= 12 && defined (__x86_64__)
    // Without the loader's help (Windows has no ifunc) the versions are chosen once,
    // when the module loads, by what the processor supports.
    using ChannelLoop = void (*) (float*, size_t, ProductCurve) noexcept;

    void clipChannelPlain (float* samples, size_t numSamples, ProductCurve curve) noexcept
    {
        clipChannelLoop (samples, numSamples, curve);
    }

    __attribute__ ((target ("arch=x86-64-v3")))
    void clipChannelAvx2 (float* samples, size_t numSamples, ProductCurve curve) noexcept
    {
        clipChannelLoop (samples, numSamples, curve);
    }

    __attribute__ ((target ("arch=x86-64-v4")))
    void clipChannelAvx512 (float* samples, size_t numSamples, ProductCurve curve) noexcept
    {
        clipChannelLoop (samples, numSamples, curve);
    }

    ChannelLoop chooseChannelLoop() noexcept
    {
        __builtin_cpu_init();
        if (__builtin_cpu_supports ("x86-64-v4"))
            return clipChannelAvx512;
        if (__builtin_cpu_supports ("x86-64-v3"))
            return clipChannelAvx2;
        return clipChannelPlain;
    }

    const ChannelLoop clipChannel = chooseChannelLoop();
   #else
    void clipChannel (float* samples, size_t numSamples, ProductCurve curve) noexcept
    {
        clipChannelLoop (samples, numSamples, curve);
    }
   #endif
}

void ClipperDSP::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;

    design (highPass10Hz, spec, Coefficients::makeFirstOrderHighPass (sampleRate, postCutHz));
    design (highPass30Hz, spec, Coefficients::makeFirstOrderHighPass (sampleRate, chainCutHz));
    design (peak7500Hz, spec, Coefficients::makePeakFilter (sampleRate, chainPeakHz, chainPeakQ,
                                                            gainFactor (chainPeakDb)));
    design (highShelf10kHz, spec, Coefficients::makeHighShelf (sampleRate, chainShelfHz, chainShelfQ,
                                                               gainFactor (chainShelfDb)));
    design (highPass100Hz, spec, Coefficients::makeFirstOrderHighPass (sampleRate, lowCutHz));

    inputRampDb.reset (sampleRate, rampSeconds);
    outputRampDb.reset (sampleRate, rampSeconds);

    for (auto* stage : { &highPass10Hz, &highPass30Hz, &peak7500Hz, &highShelf10kHz, &highPass100Hz })
        stage->reset();
}

void ClipperDSP::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    if (context.isBypassed)
        return;

    const auto blockMode = mode;

    if (blockMode == filterChainMode)
    {
        highPass30Hz.process (context);
        peak7500Hz.process (context);
        highShelf10kHz.process (context);
    }
    else if (blockMode == lowCutMode)
    {
        highPass100Hz.process (context);
    }

    // The product's case gets a loop of its own that the compiler can vectorise;
    // it gives the same bits as the general per-sample road.
    if (blockMode == productMode && ! inputRampOn && ! outputRampOn)
        shapeMode8 (context.getOutputBlock());
    else
        shapeEverySample (context.getOutputBlock());

    if (postFilterOn)
        highPass10Hz.process (context);
}

void ClipperDSP::shapeEverySample (const juce::dsp::AudioBlock<float>& block) noexcept
{
    const auto harmonicGain = juce::Decibels::decibelsToGain (harmonicDb);

    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        auto* samples = block.getChannelPointer (channel);

        for (size_t i = 0; i < block.getNumSamples(); ++i)
        {
            const auto x = samples[i];
            auto e = x;

            if (inputRampOn)
                e = x * juce::Decibels::decibelsToGain (inputRampDb.getNextValue());

            const auto sampleMode = mode;
            const auto s = shapeSample (sampleMode, e, harmonicGain);

            if (clearsPostFilter (sampleMode))
                postFilterOn = false;

            auto y = static_cast<float> (1.0 - mix) * x + mix * s;

            if (outputRampOn)
                y = y * juce::Decibels::decibelsToGain (outputRampDb.getNextValue());

            samples[i] = y;
        }
    }
}

void ClipperDSP::shapeMode8 (const juce::dsp::AudioBlock<float>& block) noexcept
{
    const auto numChannels = block.getNumChannels();
    const auto numSamples = block.getNumSamples();

    if (numChannels == 0 || numSamples == 0)
        return;

    const auto bentKnee = softclip::effectiveKnee (knee);
    const ProductCurve curve { knee, bentKnee, ceiling - bentKnee, ceiling,
                               static_cast<float> (1.0 - mix), mix };

    for (size_t channel = 0; channel < numChannels; ++channel)
        clipChannel (block.getChannelPointer (channel), numSamples, curve);

    postFilterOn = false;
}
