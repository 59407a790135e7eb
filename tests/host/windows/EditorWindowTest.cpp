// Windows only, on a display: the VST3 module's editor opens at its smallest size and
// draws its first frame. (Under Wine 8 JUCE's windows draw that frame and then never
// repaint, because Wine does not implement the vertical-blank wait JUCE repaints on;
// so only the first frame is checked.)
#include "Vst3Loading.h"
#include "WindowPixels.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <set>

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    constexpr int editorWidth = 840, editorHeight = 500;
    constexpr int settleMilliseconds = 2000;
    constexpr size_t fewestColoursOfADrawnFrame = 16;
}

TEST (WindowsEditor, OpensAt840By500AndDrawsItsFirstFrame)
{
    juce::String error;
    auto instance = loadVst3Instance (TARVO_VST3_PATH, sampleRate, blockSize, error);
    ASSERT_NE (instance, nullptr) << error;

    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        EXPECT_EQ (editor->getWidth(), editorWidth);
        EXPECT_EQ (editor->getHeight(), editorHeight);

        editor->setTopLeftPosition (40, 40);
        editor->addToDesktop (0);
        editor->setVisible (true);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (settleMilliseconds);

        auto* peer = editor->getPeer();
        ASSERT_NE (peer, nullptr);
        const auto capture = WindowPixels::ofWindow (peer->getNativeHandle());
        const auto scale = peer->getPlatformScaleFactor();
        EXPECT_EQ (capture.width, juce::roundToInt (editorWidth * scale));
        EXPECT_EQ (capture.height, juce::roundToInt (editorHeight * scale));

        std::set<uint32_t> colours;
        for (auto pixel : capture.pixels)
            colours.insert (pixel & 0xffffff);
        EXPECT_GE (colours.size(), fewestColoursOfADrawnFrame) << "the window shows a blank frame";

        editor->removeFromDesktop();
    }
}
