// Windows only: the host is told apart by its executable's name. The tests run this
// program under its own name and as copies named ProTools.exe and Logic.exe, where
// offline rendering keeps the real-time oversampling choice (2x, 31 samples).
#include "runner/ModuleRunner.h"

#include <gtest/gtest.h>

TEST (WindowsHostName, OfflineChoiceRefusedOnlyInProToolsAndLogic)
{
    const auto name = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFileName();
    const auto refused = name.containsIgnoreCase ("ProTools") || name.containsIgnoreCase ("Logic");
    SCOPED_TRACE (name);

    for (const auto& [format, path] : { std::pair (ModuleRunner::Format::vst3, TARVO_VST3_PATH),
                                        std::pair (ModuleRunner::Format::vst2, TARVO_VST2_PATH) })
    {
        auto runner = ModuleRunner::open (format, path);
        ASSERT_NE (runner, nullptr) << path;
        runner->prepare (48000.0, 512, true);
        EXPECT_EQ (runner->latencySamples(), refused ? 31 : 64) << path;
    }
}
