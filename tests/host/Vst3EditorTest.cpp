// The editor inside the built VST3 module, opened by our host on a real X display and
// driven with real pointer input (xdotool through the XTEST extension): what a user
// does in the plug-in's window must reach the host's own parameter objects.
// Runs under tests/editor/run-with-display.sh; elsewhere it is skipped.
#include "Vst3Instance.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <cstdlib>

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    constexpr int settleMs = 300;
    constexpr int presetGuardMs = 500;        // the editor loads nothing before this
    constexpr int xdotoolTimeoutMs = 10000;

    // Where the preset stepper's "up" half lies: the stepper is 35 x 25 at
    // (width - 125, 17), its two buttons side by side.
    constexpr int stepperUpFromRight = 125 - 26;
    constexpr int stepperUpY = 17 + 12;

    bool onPrivateDisplay()
    {
        const auto* ready = std::getenv ("TARVO_DISPLAY_READY");
        return ready != nullptr && juce::String (ready) == "1";
    }

    void runMessageLoop (int milliseconds)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    /** Clicks the first pointer button at a screen position; false when xdotool failed. */
    bool clickAt (juce::Point<int> screenPosition)
    {
        juce::ChildProcess xdotool;
        if (! xdotool.start (juce::StringArray { "xdotool", "mousemove", juce::String (screenPosition.x),
                                                 juce::String (screenPosition.y), "click", "1" }))
            return false;
        return xdotool.waitForProcessToFinish (xdotoolTimeoutMs) && xdotool.getExitCode() == 0;
    }

    juce::AudioProcessorParameter* parameterNamed (juce::AudioPluginInstance& instance, const juce::String& name)
    {
        for (auto* parameter : instance.getParameters())
            if (parameter->getName (64) == name)
                return parameter;
        return nullptr;
    }

    /** Counts the gestures that reach the host's parameter objects. */
    struct HostGestures : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float) override {}
        void parameterGestureChanged (int index, bool starting) override { (starting ? begun : ended).add (index); }
        juce::Array<int> begun, ended;
    };
}

TEST (Vst3ModuleEditor, PresetStepperLoadReachesTheHostsParameters)
{
    if (! onPrivateDisplay())
        GTEST_SKIP() << "runs on a private display: tests/editor/run-with-display.sh";

    TemporaryHome home; // the factory presets are unpacked here
    auto instance = Vst3Instance::load (sampleRate, blockSize);
    ASSERT_NE (instance, nullptr);
    instance->prepareToPlay (sampleRate, blockSize);

    auto* inGain = parameterNamed (*instance, "inGain");
    auto* outGain = parameterNamed (*instance, "outGain");
    auto* gainLink = parameterNamed (*instance, "gainLink");
    auto* modified = parameterNamed (*instance, "masterPresetModified");
    ASSERT_TRUE (inGain != nullptr && outGain != nullptr && gainLink != nullptr && modified != nullptr);
    HostGestures gestures;
    inGain->addListener (&gestures);

    std::unique_ptr<juce::AudioProcessorEditor> window (instance->createEditorIfNeeded());
    ASSERT_NE (window, nullptr);
    window->addToDesktop (0);
    window->setTopLeftPosition (40, 40);
    window->setVisible (true);
    runMessageLoop (presetGuardMs + settleMs);
    ASSERT_GE (window->getWidth(), 840);

    const auto stepperUp = window->getScreenPosition() + juce::Point<int> (window->getWidth() - stepperUpFromRight, stepperUpY);

    // From no item to "Init", then to "Master - Light Clipping" (inGain 2 dB,
    // outGain -2 dB, gain link on).
    for (int step = 0; step < 2; ++step)
    {
        ASSERT_TRUE (clickAt (stepperUp));
        runMessageLoop (settleMs);
    }

    EXPECT_NEAR (inGain->getValue(), 26.0f / 48.0f, 1e-4);
    EXPECT_NEAR (outGain->getValue(), 22.0f / 48.0f, 1e-4);
    EXPECT_EQ (gainLink->getValue(), 1.0f);
    EXPECT_EQ (modified->getValue(), 0.0f);
    EXPECT_EQ (gestures.begun.size(), 1); // Init leaves inGain at 0 dB; the second load moves it
    EXPECT_EQ (gestures.ended.size(), gestures.begun.size());

    inGain->removeListener (&gestures);
    window.reset();
    instance->releaseResources();
}
