// Windows only, on a display: either module's editor opens at its smallest size and
// draws its first frame. (Under Wine 8 JUCE's windows draw that frame and then never
// repaint, because Wine does not implement the vertical-blank wait JUCE repaints on;
// so only the first frame is checked.)
#include "Vst2Module.h"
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

    /** Lets the editor draw, then checks what the screen shows in the window: its size
        and more colours than a blank frame has. */
    void expectFirstFrameDrawn (void* nativeWindow)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (settleMilliseconds);

        const auto capture = WindowPixels::ofWindow (nativeWindow);
        EXPECT_EQ (capture.width, editorWidth);
        EXPECT_EQ (capture.height, editorHeight);

        std::set<uint32_t> colours;
        for (auto pixel : capture.pixels)
            colours.insert (pixel & 0xffffff);
        EXPECT_GE (colours.size(), fewestColoursOfADrawnFrame) << "the window shows a blank frame";
    }
}

TEST (WindowsEditor, Vst3EditorOpensAt840By500AndDrawsItsFirstFrame)
{
    juce::String error;
    auto instance = loadVst3Instance (TARVO_VST3_PATH, sampleRate, blockSize, error);
    ASSERT_NE (instance, nullptr) << error;

    std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditorIfNeeded());
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getWidth(), editorWidth);
    EXPECT_EQ (editor->getHeight(), editorHeight);
    editor->setTopLeftPosition (40, 40);
    editor->addToDesktop (0);
    editor->setVisible (true);
    ASSERT_NE (editor->getPeer(), nullptr);
    expectFirstFrameDrawn (editor->getPeer()->getNativeHandle());
    editor->removeFromDesktop();
}

TEST (WindowsEditor, Vst2EditorOpensAt840By500AndDrawsItsFirstFrame)
{
    Vst2Module module (TARVO_VST2_PATH);
    ASSERT_TRUE (module.isLoaded()) << module.loadError();
    ASSERT_EQ (module.editorSize(), std::make_pair (editorWidth, editorHeight));

    // The host's window, which the module's editor fills.
    WindowPixels::HostWindow window (40, 40, editorWidth, editorHeight);
    ASSERT_NE (window.handle(), nullptr);
    module.openEditor (window.handle());
    expectFirstFrameDrawn (window.handle());
    module.closeEditor();
}
