#include "BenchmarkSubjects.h"
#include "support/TemporaryHome.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// processBlock per stereo host sample, side by side with the oversampler alone, for
// every oversampling choice in real-time and offline quality.
//
//   ProcessorBenchmark [Google Benchmark options]
//   ProcessorBenchmark --callgrind processor|oversampler <choice> <offline 0|1> <blocks>
//
// The second form runs the blocks inside measuredBlocks only, for
// valgrind --tool=callgrind --toggle-collect=measuredBlocks (scripts/bench-callgrind).

/** The only code callgrind counts in --callgrind mode. */
__attribute__ ((noinline)) void measuredBlocks (BenchmarkSubject& subject, int numBlocks)
{
    for (int i = 0; i < numBlocks; ++i)
        subject.runBlock();
}

namespace
{
    constexpr int highestChoice = 6;

    using SubjectFactory = std::unique_ptr<BenchmarkSubject> (*) (const BenchmarkSettings&);

    void runSubject (benchmark::State& state, SubjectFactory make, BenchmarkSettings settings)
    {
        auto subject = make (settings);
        for (auto _ : state)
        {
            subject->runBlock();
            benchmark::ClobberMemory();
        }
        state.SetItemsProcessed (state.iterations() * BenchmarkSettings::blockSize);
        // Seconds per stereo host sample, printed with an SI prefix (n for nanoseconds).
        state.counters["per_sample"] = benchmark::Counter (BenchmarkSettings::blockSize,
                                                              benchmark::Counter::kIsIterationInvariantRate
                                                                  | benchmark::Counter::kInvert);
    }

    void registerAll()
    {
        for (const auto offline : { false, true })
        {
            for (int choice = 1; choice <= highestChoice; ++choice)
            {
                const BenchmarkSettings settings { choice, offline };
                const auto suffix = std::string ("/choice:") + std::to_string (choice) + (offline ? "/offline" : "/realtime");
                benchmark::RegisterBenchmark (("processBlock" + suffix).c_str(), runSubject, makeProcessorSubject, settings);
                benchmark::RegisterBenchmark (("oversamplerAlone" + suffix).c_str(), runSubject, makeOversamplerSubject, settings);
            }
        }
    }

    int runForCallgrind (int argc, char** argv)
    {
        if (argc != 6)
        {
            std::fprintf (stderr, "usage: %s --callgrind processor|oversampler <choice> <offline 0|1> <blocks>\n", argv[0]);
            return 2;
        }
        const BenchmarkSettings settings { std::atoi (argv[3]), std::atoi (argv[4]) != 0 };
        const auto subject = std::strcmp (argv[2], "processor") == 0 ? makeProcessorSubject (settings)
                                                                        : makeOversamplerSubject (settings);
        measuredBlocks (*subject, std::atoi (argv[5]));
        return 0;
    }
}

int main (int argc, char** argv)
{
    TemporaryHome home; // the processor writes its preferences there, not into the real home
    juce::ScopedJuceInitialiser_GUI juce;

    if (argc > 1 && std::strcmp (argv[1], "--callgrind") == 0)
        return runForCallgrind (argc, argv);

    registerAll();
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
