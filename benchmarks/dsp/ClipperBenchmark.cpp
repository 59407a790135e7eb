#include "dsp/ClipperDSP.h"

#include <benchmark/benchmark.h>

#include <random>

namespace
{
    constexpr int numChannels = 2;
    constexpr int productMode = 8;
    constexpr double oversampledRate = 8 * 48000.0;

    /** The product's settings (mode 8, soften 50 %) over a stereo block of noise at
        about the level a clipper sees; items are oversampled samples per channel. */
    void productModeBlock (benchmark::State& state)
    {
        const auto numSamples = static_cast<int> (state.range (0));

        ClipperDSP clipper;
        clipper.prepare ({ oversampledRate, static_cast<juce::uint32> (numSamples), numChannels });
        clipper.mode = productMode;
        clipper.knee = 0.5f;

        juce::AudioBuffer<float> work (numChannels, numSamples);
        std::mt19937 random (1);
        std::uniform_real_distribution<float> level (-2.0f, 2.0f);
        for (int channel = 0; channel < numChannels; ++channel)
            for (int i = 0; i < numSamples; ++i)
                work.setSample (channel, i, level (random));

        // The loop has no data-dependent branch, so shaping the same block again and
        // again costs what shaping fresh audio does.
        for (auto _ : state)
        {
            juce::dsp::AudioBlock<float> block (work);
            clipper.process (juce::dsp::ProcessContextReplacing<float> (block));
            benchmark::DoNotOptimize (work.getReadPointer (0));
            benchmark::ClobberMemory();
        }

        const auto samplesPerIteration = static_cast<double> (numSamples) * numChannels;
        state.SetItemsProcessed (state.iterations() * static_cast<int64_t> (samplesPerIteration));
        state.counters["per_sample"] = benchmark::Counter (samplesPerIteration,
                                                              benchmark::Counter::kIsIterationInvariantRate
                                                                  | benchmark::Counter::kInvert);
    }
}

BENCHMARK (productModeBlock)->Arg (1024)->Arg (16384);

BENCHMARK_MAIN();
