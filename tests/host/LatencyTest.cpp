/*
 * Opens the VST3 and the VST2 module through one runner interface and compares the latency each
 * reports at 48 kHz, once prepared for real-time and once for offline use.
 */
#include "runner/ModuleRunner.h"

#include <gtest/gtest.h>

namespace
{
    struct LatencyCase
    {
        ModuleRunner::Format format;
        const char* path;
        bool offline;
        int expected; // 2x real-time filters, or 8x max-quality filters, rounded
    };
}

TEST (ModuleLatency, ReportedForTheRealTimeAndTheOfflineChoice)
{
    const LatencyCase cases[] {
        { ModuleRunner::Format::vst3, TARVO_VST3_PATH, false, 31 },
        { ModuleRunner::Format::vst3, TARVO_VST3_PATH, true, 64 },
        { ModuleRunner::Format::vst2, TARVO_VST2_PATH, false, 31 },
        { ModuleRunner::Format::vst2, TARVO_VST2_PATH, true, 64 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.path) + (c.offline ? " offline" : " real-time"));
        auto runner = ModuleRunner::open (c.format, c.path);
        ASSERT_NE (runner, nullptr);
        ASSERT_TRUE (runner->setStereo (true));
        // The offline choice goes in with prepare, so the latency is read only after this call.
        runner->prepare (48000.0, 512, c.offline);
        EXPECT_EQ (runner->latencySamples(), c.expected);
    }
}
