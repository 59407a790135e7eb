/*
 * Drives the plugin's editor in-process and checks its layout, parameter bindings, timers, drawing
 * and OpenGL use. Tests build their own rig, or their own processor and editor, so no parameter
 * state passes from one test to another. Data runs two ways: a moved control writes its parameter
 * at once, while a parameter set directly reaches its control only at the next poll, so tests that
 * set parameters poll before they look at controls. Timer callbacks are called by hand where the
 * exact moment matters. Tests that put the window on the desktop are skipped when there is no
 * display.
 */
#include "EditorTestRig.h"
#include "OpenGLAvailability.h"
#include "support/ImageDifference.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    using Bounds = juce::Rectangle<int>;

    /** Counts the gestures each parameter of a processor sends. */
    struct GestureCounter : juce::AudioProcessorParameter::Listener
    {
        // Registers with each parameter, so the processor must outlive the counter. Tests declare
        // the counter after the rig, and reverse destruction order then removes the listeners
        // first.
        explicit GestureCounter (juce::AudioProcessor& p) : processor (p)
        {
            for (auto* parameter : processor.getParameters())
                parameter->addListener (this);
        }
        ~GestureCounter() override
        {
            for (auto* parameter : processor.getParameters())
                parameter->removeListener (this);
        }
        void parameterValueChanged (int, float) override {}
        // Names are appended in order and duplicates are kept, so comparing a list with a
        // one-element array proves that exactly one gesture came, and from which parameter. The
        // index is the parameter's position in the processor's list.
        void parameterGestureChanged (int index, bool starting) override
        {
            (starting ? begins : ends).add (processor.getParameters()[index]->getName (64));
        }

        juce::AudioProcessor& processor;
        juce::StringArray begins, ends;
    };

    // Builds an event whose component is also the one that received the press. The last argument
    // marks it as dragged exactly when the position differs from the press point, so a press or a
    // double-click must pass the same point twice.
    juce::MouseEvent mouseEventAt (juce::Component& c, juce::Point<float> position, juce::Point<float> downAt,
                                   int numberOfClicks = 1, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        const auto now = juce::Time::getCurrentTime();
        return { juce::Desktop::getInstance().getMainMouseSource(), position, mods,
                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                 juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                 juce::MouseInputSource::defaultTiltY, &c, &c, now, downAt, now, numberOfClicks, position != downAt };
    }

    /** Drags a knob upwards by the given number of pixels, as the mouse would. */
    void dragUp (juce::Slider& knob, float pixels)
    {
        // Screen y grows downwards, so moving up means subtracting: 50 pixels go from y = 50 to y
        // = 0.
        const juce::Point<float> start { 50.0f, 50.0f }, end { 50.0f, 50.0f - pixels };
        // The order matters: the press starts the slider's drag, the drag event changes the value
        // relative to the press point, and the release ends the gesture.
        knob.mouseDown (mouseEventAt (knob, start, start));
        knob.mouseDrag (mouseEventAt (knob, end, start));
        knob.mouseUp (mouseEventAt (knob, end, start));
    }

    /** Types a number into a knob's value box and confirms it. */
    void typeIntoValueBox (juce::Slider& knob, const juce::String& text)
    {
        // The slider's value box is a Label among its children; the first one found is used.
        for (auto* child : knob.getChildren())
            if (auto* box = dynamic_cast<juce::Label*> (child))
            {
                // The synchronous notification makes the slider take the text before this call
                // returns, so the caller can check parameters straight away without running the
                // message loop.
                box->setText (text, juce::sendNotificationSync);
                return;
            }
        // This ends only the helper, not the calling test, which goes on with its own checks after
        // the failure is recorded.
        FAIL() << "no value box";
    }
}

TEST (Editor, OpensAt840x500WithinTheSizeLimits)
{
    EditorTestRig rig;
    auto& editor = *rig.editor;
    EXPECT_EQ (editor.getBounds(), Bounds (0, 0, 840, 500));
    EXPECT_EQ (rig.main().getBounds(), Bounds (0, 0, 840, 500));
    EXPECT_TRUE (editor.isResizable());

    auto* constrainer = editor.getConstrainer();
    // Fatal on purpose, because the lines below dereference the pointer.
    ASSERT_NE (constrainer, nullptr);
    EXPECT_EQ (constrainer->getMinimumWidth(), 840);
    EXPECT_EQ (constrainer->getMinimumHeight(), 500);

    // Unlike setSize, this call goes through the constrainer. 400 x 300 is below both minimums, so
    // each side is raised to its limit.
    editor.setBoundsConstrained ({ 0, 0, 400, 300 });
    EXPECT_EQ (editor.getBounds(), Bounds (0, 0, 840, 500));
    editor.setBoundsConstrained ({ 0, 0, 100000, 100000 });
    EXPECT_EQ (editor.getWidth(), constrainer->getMaximumWidth());
    EXPECT_EQ (editor.getHeight(), constrainer->getMaximumHeight());

    // Without a display there is no user area to compare with. With one, the maximum width is the
    // area's width but never under the minimum: 1920 gives 1920, while 800 gives 840.
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
    {
        EXPECT_EQ (constrainer->getMaximumWidth(), juce::jmax (840, display->userArea.getWidth()));
    }
}

// The visualiser belongs to the processor but is a child of the editor while one is open. The main
// panel's placeholder stays invisible and only supplies the area the visualiser has to fill.
TEST (Editor, PutsTheVisualiserOnThePlaceholderBehindTheMainPanel)
{
    EditorTestRig rig;
    auto* visualiser = rig.processor.visualiser.get();
    auto& editor = *rig.editor;

    EXPECT_EQ (visualiser->getParentComponent(), &editor);
    // Children with a lower index are painted first, so a smaller index puts the visualiser behind
    // the main panel.
    EXPECT_LT (editor.getIndexOfChildComponent (visualiser), editor.getIndexOfChildComponent (&rig.main()));
    EXPECT_FALSE (rig.main().waveVizPlaceholder->isVisible());

    struct Case { int width, height; };
    for (const auto& c : { Case { 840, 500 }, Case { 1000, 700 } })
    {
        editor.setSize (c.width, c.height);
        // The top 60 pixels stay free at any size: a 1000 x 700 window leaves 640 pixels of height
        // for the visualiser.
        EXPECT_EQ (visualiser->getBounds(), Bounds (0, 60, c.width, c.height - 60));
        EXPECT_EQ (visualiser->getBounds(), rig.main().waveVizPlaceholder->getBounds());
    }

    // The visualiser outlives every editor; the next one adopts it again.
    rig.editor.reset();
    // Checks that closing the editor did not replace or release the visualiser before the pointer
    // is used again.
    ASSERT_EQ (rig.processor.visualiser.get(), visualiser);
    EXPECT_EQ (visualiser->getParentComponent(), nullptr);
    rig.openEditor();
    EXPECT_EQ (visualiser->getParentComponent(), rig.editor.get());
    EXPECT_EQ (visualiser->getBounds(), Bounds (0, 60, 840, 440));
}

TEST (Editor, BindsSixControlsWithTheirRangesDefaultsAndTooltips)
{
    EditorTestRig rig;
    auto& editor = *rig.editor;
    auto& band = rig.band();
    auto& p = rig.processor;

    // The editor keeps controls and parameters in parallel arrays, so the same index must name a
    // matching pair. Swapping entries in only one array would bind a knob to the wrong parameter.
    const juce::Slider* sliders[] = { band.inGain.get(), band.outGain.get(), band.soften.get(), rig.main().waveformZoom.get() };
    const juce::AudioParameterFloat* sliderParams[] = { p.inGain, p.outGain, p.soften, p.visualizerZoom };
    // A wrong count stops the test here, before the loop indexes the arrays.
    ASSERT_EQ (editor.sliders.size(), 4);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ (editor.sliders[i], sliders[i]);
        EXPECT_EQ (editor.sliderParams[i], sliderParams[i]);
    }
    ASSERT_EQ (editor.buttons.size(), 2);
    EXPECT_EQ (editor.buttons[0], rig.main().bypass.get());
    EXPECT_EQ (editor.buttonParams[0], p.pluginEnabled);
    EXPECT_EQ (editor.buttons[1], band.gainLink.get());
    EXPECT_EQ (editor.buttonParams[1], p.gainLink);

    struct Case { juce::Slider* slider; double start, end, interval, doubleClick; const char* suffix; };
    // The columns are minimum, maximum, step, double-click value and suffix. Only the zoom slider
    // returns to something other than 0, and it has no unit.
    const Case cases[] = { { band.inGain.get(), -24, 24, 0.1, 0, " dB" },
                           { band.outGain.get(), -24, 24, 0.1, 0, " dB" },
                           { band.soften.get(), 0, 100, 1, 0, " %" },
                           { rig.main().waveformZoom.get(), 0.25, 20, 0.01, 5, "" } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.slider->getName());
        EXPECT_NEAR (c.slider->getMinimum(), c.start, 1e-6);
        EXPECT_NEAR (c.slider->getMaximum(), c.end, 1e-6);
        EXPECT_NEAR (c.slider->getInterval(), c.interval, 1e-6);
        EXPECT_NEAR (c.slider->getDoubleClickReturnValue(), c.doubleClick, 1e-6);
        EXPECT_TRUE (c.slider->isDoubleClickReturnEnabled());
        EXPECT_EQ (c.slider->getTextValueSuffix(), c.suffix);
    }

    EXPECT_EQ (band.inGain->getTooltip(), "Adjusts input gain to the clipper process.");
    EXPECT_EQ (band.outGain->getTooltip(), "Adjusts the output gain of the oversampled Tarvo process. \n"
                                           "If the Master Ceiling is disabled, this is the final output level of the plugin.");
    EXPECT_TRUE (band.soften->getTooltip().startsWith ("Sets the amount of soft clipping knee before hard clipping. \nSet to 0"));
    EXPECT_EQ (rig.main().waveformZoom->getTooltip(), "Adjusts waveform zoom.");
    EXPECT_EQ (rig.main().bypass->getTooltip(), "Internal bypass, latency compensated.");
    EXPECT_EQ (band.gainLink->getTooltip(), "Inverse link input and output gain.");
    EXPECT_EQ (rig.main().savePreset->getTooltip(), "Save the current preset.");

    // The zoom slider shows 5 at the middle of its travel.
    EXPECT_NEAR (rig.main().waveformZoom->proportionOfLengthToValue (0.5), 5.0, 1e-3);
}

// Covers the direction from host to editor. The poll must update the controls without that update
// being taken for a user's move, which would trigger the gain link or mark the preset as modified.
TEST (Editor, PollCopiesHostChangesIntoTheControlsWithoutWritingBack)
{
    EditorTestRig rig;
    auto& p = rig.processor;
    auto& band = rig.band();
    rig.passPresetGuard();

    EditorTestRig::setPlain (*p.outGain, -7.5f);
    EditorTestRig::setPlain (*p.soften, 40.0f);
    EditorTestRig::setPlain (*p.visualizerZoom, 2.0f);
    *p.gainLink = true;
    // The parameter is already at -7.5, but the knob still shows 0 because no poll has run.
    EXPECT_NEAR (band.outGain->getValue(), 0.0, 1e-4);

    rig.poll();
    EXPECT_NEAR (band.outGain->getValue(), -7.5, 1e-4);
    EXPECT_NEAR (band.soften->getValue(), 40.0, 1e-4);
    EXPECT_NEAR (rig.main().waveformZoom->getValue(), 2.0, 1e-4);
    EXPECT_TRUE (band.gainLink->getToggleState());

    // Automation does not pass through the link and does not mark the preset modified.
    EXPECT_EQ (p.inGain->get(), 0.0f);
    // The link is on and the output gain went to -7.5, so a poll that behaved like a user's move
    // would have put the input gain at +7.5.
    EXPECT_NEAR (band.inGain->getValue(), 0.0, 1e-4);
    EXPECT_FALSE (p.masterPresetModified->get());
    EXPECT_EQ (rig.presetBox().getText(), "");
}

TEST (Editor, GainLinkSetsTheOtherGainToTheNegatedValue)
{
    struct Case { const char* what; bool link; bool moveInput; float otherBefore; double moveTo; float expectedOther; };
    // The other gain starts at a value that differs from the expected one whenever the link is on,
    // which shows that it is replaced and not offset: from -10, moving the input to 0.1 gives
    // -0.1. With the link off, it has to keep its starting value.
    const Case cases[] = {
        { "link on, input to 0.1", true, true, -10.0f, 0.1, -0.1f },
        { "link on, input to 24", true, true, 3.0f, 24.0, -24.0f },
        { "link on, output to -24", true, false, 0.0f, -24.0, 24.0f },
        { "link off, input moves alone", false, true, -10.0f, 6.0, -10.0f },
        { "link off, output moves alone", false, false, 5.0f, 1.0, 5.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EditorTestRig rig;
        auto& p = rig.processor;
        *p.gainLink = c.link;
        auto* moved = c.moveInput ? p.inGain : p.outGain;
        auto* other = c.moveInput ? p.outGain : p.inGain;
        EditorTestRig::setPlain (*other, c.otherBefore);
        // Brings the knobs in line with the starting values before one is moved, so that the move
        // is the only change under test.
        rig.poll();

        auto& knob = c.moveInput ? *rig.band().inGain : *rig.band().outGain;
        // Synchronous notification runs the editor's listener inside this call, as a user's move
        // would, so both parameters can be read right after it.
        knob.setValue (c.moveTo, juce::sendNotificationSync);

        EXPECT_NEAR (moved->get(), c.moveTo, 1e-4);
        EXPECT_NEAR (other->get(), c.expectedOther, 1e-4);
    }
}

// The link works between parameters, not knobs: typing 3.3 sets the output gain to 3.3 and the
// input gain to -3.3 at once, while the input knob stays at 0 until the poll copies its parameter.
TEST (Editor, TypedValueMovesTheLinkedKnobAtTheNextPollOnly)
{
    EditorTestRig rig;
    auto& p = rig.processor;
    *p.gainLink = true;
    rig.poll();

    typeIntoValueBox (*rig.band().outGain, "3.3");
    EXPECT_NEAR (p.outGain->get(), 3.3f, 1e-4);
    EXPECT_NEAR (p.inGain->get(), -3.3f, 1e-4);
    EXPECT_NEAR (rig.band().inGain->getValue(), 0.0, 1e-4);

    rig.poll();
    EXPECT_NEAR (rig.band().inGain->getValue(), -3.3, 1e-4);
    EXPECT_NEAR (p.outGain->get(), 3.3f, 1e-4); // the poll did not bounce the link back
}

TEST (Editor, DraggingAKnobSendsGesturesForItsOwnParameterOnly)
{
    EditorTestRig rig;
    auto& p = rig.processor;
    *p.gainLink = true;
    rig.poll();
    // Created after the setup, so only gestures from the drag onwards are counted.
    GestureCounter gestures (p);

    dragUp (*rig.band().inGain, 50.0f); // 500 px cover the range of 48 dB
    // 50 of 500 pixels is a tenth of the 48 dB range, hence 4.8 dB from a start at 0. The
    // tolerance leaves room for the knob's 0.1 dB steps.
    EXPECT_NEAR (p.inGain->get(), 4.8f, 0.15f);
    EXPECT_NEAR (p.outGain->get(), -p.inGain->get(), 1e-4);
    // The output gain changed too, through the link, yet it must not appear here: a gesture
    // belongs to the knob the user holds.
    EXPECT_EQ (gestures.begins, juce::StringArray ("inGain"));
    EXPECT_EQ (gestures.ends, juce::StringArray ("inGain"));

    // A double-click returns to the default, with the link applied.
    const juce::Point<float> at { 50.0f, 50.0f };
    rig.band().inGain->mouseDoubleClick (mouseEventAt (*rig.band().inGain, at, at, 2));
    EXPECT_EQ (p.inGain->get(), 0.0f);
    // The link negates 0, and negative zero compares equal to zero, so an exact comparison holds.
    EXPECT_EQ (p.outGain->get(), 0.0f);
}

TEST (Editor, BypassClickSwitchesTheEnableWithOneGestureAndDimsTheControls)
{
    EditorTestRig rig;
    auto& p = rig.processor;
    rig.passPresetGuard();
    // Components store their alpha in 8 bits, so fractions of 255 come back exactly and need no
    // tolerance.
    EXPECT_EQ (rig.main().bypass->getAlpha(), 235 / 255.0f);
    EXPECT_EQ (rig.band().getAlpha(), 235 / 255.0f);
    // Despite its name, the button is on while the plugin is enabled, since it is bound to
    // pluginEnabled. Clicking it therefore switches processing off.
    EXPECT_TRUE (rig.main().bypass->getToggleState());
    GestureCounter gestures (p);

    rig.main().bypass->triggerClick();
    // triggerClick only posts a message; the click takes effect once the queue is delivered.
    EditorTestRig::deliverMessages();
    EXPECT_FALSE (p.pluginEnabled->get());
    EXPECT_EQ (gestures.begins, juce::StringArray ("pluginEnabled"));
    EXPECT_EQ (gestures.ends, juce::StringArray ("pluginEnabled"));

    rig.poll();
    EXPECT_EQ (rig.main().bypass->getAlpha(), 102 / 255.0f);
    EXPECT_EQ (rig.band().getAlpha(), 102 / 255.0f);
    // Dimming is only visual: the knobs stay usable while the plugin is bypassed.
    EXPECT_TRUE (rig.band().inGain->isEnabled());

    // The link toggle and the bypass button do not mark the preset modified.
    rig.band().gainLink->triggerClick();
    EditorTestRig::deliverMessages();
    EXPECT_TRUE (p.gainLink->get());
    EXPECT_FALSE (p.masterPresetModified->get());
}

TEST (Editor, BypassClickRestartsBothGainsFromSilence)
{
    EditorTestRig rig;
    auto& p = rig.processor;
    constexpr double rate = 48000.0;
    constexpr int block = 480;
    // The rate and block size are set before prepareToPlay, the order in which a host prepares a
    // processor.
    p.setRateAndBufferSizeDetails (rate, block);
    p.prepareToPlay (rate, block);

    juce::AudioBuffer<float> buffer (2, block);
    juce::MidiBuffer midi;
    // Processing happens in place, so the constant input has to be written again before each block
    // or the output would be fed back in.
    auto run = [&]
    {
        for (int ch = 0; ch < 2; ++ch)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (ch), 0.25f, block);
        p.processBlock (buffer, midi);
    };
    // 480 samples at 48 kHz last 10 ms, so 20 blocks give the gains 200 ms to settle.
    for (int i = 0; i < 20; ++i)
        run();
    const auto settled = std::abs (buffer.getSample (0, block - 1));
    // Guards the comparison below, which would mean nothing if the settled output were already
    // silent.
    ASSERT_GT (settled, 0.1f);

    rig.main().bypass->triggerClick();
    EditorTestRig::deliverMessages();
    run();
    // The first sample after the click must lie under a tenth of the settled level: a settled 0.25
    // would allow less than 0.025. Gains that simply carried on would fail this.
    EXPECT_LT (std::abs (buffer.getSample (0, 0)), 0.1f * settled);
}

TEST (Editor, CachedControlsOverTheVisualiserDrawAsTheyWouldUncached)
{
    // The knob strip and the zoom controls are drawn from images between their changes;
    // the window must look the same as without them, at both alphas and after a knob
    // moves (which must renew the image).
    constexpr int roundingTolerance = 2; // one blend of a cached image against a layer

    EditorTestRig rig;
    auto& main = rig.main();
    // Without this check, a panel that had lost its cache would pass, since two uncached windows
    // would be compared.
    ASSERT_NE (main.bandPanel->getCachedComponentImage(), nullptr);
    ASSERT_NE (main.waveformZoom->getCachedComponentImage(), nullptr);

    struct Case { bool enabled; float inGainDb; };
    // The cases run in order on the same rig, so images from one case are still there for the
    // next. The second changes only the knob, where a stale image would still show 12 dB, and the
    // third changes only the enabled state.
    for (const auto& c : { Case { true, 12.0f }, Case { true, -6.0f }, Case { false, -6.0f } })
    {
        SCOPED_TRACE (juce::String (c.enabled ? "enabled, " : "disabled, ") + juce::String (c.inGainDb));
        *rig.processor.pluginEnabled = c.enabled;
        EditorTestRig::setPlain (*rig.processor.inGain, c.inGainDb);
        rig.poll();
        const auto cached = rig.editor->createComponentSnapshot (rig.editor->getLocalBounds(), true, 1.0f);

        // The same window without the images.
        EditorTestRig plain;
        // The reference rig is new for each case, and its caches are removed before the values are
        // set, so nothing drawn earlier can reach its picture.
        plain.editor->mainUI->bandPanel->setCachedComponentImage (nullptr);
        plain.editor->mainUI->waveformZoom->setBufferedToImage (false);
        plain.editor->mainUI->zoomLabel->setBufferedToImage (false);
        *plain.processor.pluginEnabled = c.enabled;
        EditorTestRig::setPlain (*plain.processor.inGain, c.inGainDb);
        plain.poll();
        const auto reference = plain.editor->createComponentSnapshot (plain.editor->getLocalBounds(), true, 1.0f);

        EXPECT_LE (largestColourDifference (cached, reference), roundingTolerance);
    }
}

TEST (Editor, VisualiserTimerPeriodFollowsTheRefreshRate)
{
    struct Case { float fps; int periodMs; };
    // The period is 1000 divided by the rate, with the fraction dropped: 60 gives 16.67 and so 16
    // ms, 5 gives 200 ms and 40 gives 25 ms.
    for (const auto& c : { Case { 60, 16 }, Case { 5, 200 }, Case { 40, 25 } })
    {
        SCOPED_TRACE (c.fps);
        // Built by hand instead of with the rig, because the refresh rate must be set before the
        // editor's constructor runs. The home is declared first so that it exists before the
        // processor and is destroyed after it.
        TemporaryHome home;
        Tarvo3AudioProcessor processor;
        EditorTestRig::setPlain (*processor.visualizerRefreshRate, c.fps);
        Tarvo3AudioProcessorEditor editor (processor);
        EXPECT_EQ (editor.visualiserTimerInterval, c.periodMs);
        EXPECT_EQ (editor.getTimerInterval (Tarvo3AudioProcessorEditor::visualiserTimer), c.periodMs);
        // The poll timer keeps its 50 ms whatever the refresh rate is.
        EXPECT_EQ (editor.getTimerInterval (Tarvo3AudioProcessorEditor::pollTimer), 50);
    }
}

TEST (Editor, HiddenVisualiserNeverAttachesOpenGL)
{
    EditorTestRig rig;
    auto& p = rig.processor;
    *p.visualiserIsEnabled = false;
    *p.useOpenGL = true;
    rig.poll();
    // Calls the callback that would otherwise attach the context, so the check below does not
    // depend on whether a real timer has fired.
    rig.editor->timerCallback (Tarvo3AudioProcessorEditor::visualiserTimer);

    EXPECT_FALSE (p.visualiser->isVisible());
    EXPECT_FALSE (p.visualiser->isEnabled());
    EXPECT_EQ (rig.editor->openGLContext->getTargetComponent(), nullptr);
    // The zoom controls lie over the visualiser but do not disappear with it.
    EXPECT_TRUE (rig.main().waveformZoom->isVisible());
    EXPECT_TRUE (rig.main().zoomLabel->isVisible());
}

TEST (Editor, SoftwareRasterisersCountAsNoOpenGL)
{
    struct Case { const char* renderer; bool software; };
    // The AMD entry contains "LLVM" and still counts as hardware, so that word alone must not
    // decide; llvmpipe is what marks the first entry as software. An empty or null renderer name
    // counts as software too.
    const Case cases[] = {
        { "llvmpipe (LLVM 15.0.6, 256 bits)", true },
        { "softpipe", true },
        { "Mesa X11 SWRast", true },
        { "Software Rasterizer", true },
        { "GDI Generic", true },
        { "Microsoft Basic Render Driver", true },
        { "Apple Software Renderer", true },
        { "", true },
        { nullptr, true },
        { "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false },
        { "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false },
        { "NVIDIA GeForce RTX 3060/PCIe/SSE2", false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (OpenGLAvailability::isSoftwareRenderer (c.renderer), c.software) << (c.renderer != nullptr ? c.renderer : "null");
}

TEST (Editor, OpenGLAttachesLazilyAndDetachesOnClose)
{
    EditorTestRig rig;
    auto& p = rig.processor;
    *p.useOpenGL = true;
    // Setting the parameter attaches nothing by itself; that is left to the visualiser timer's
    // callback.
    EXPECT_EQ (rig.editor->openGLContext->getTargetComponent(), nullptr);

    // Started explicitly so that finding it stopped further down proves that the callback stopped
    // it.
    rig.editor->startTimer (Tarvo3AudioProcessorEditor::visualiserTimer, rig.editor->visualiserTimerInterval);
    rig.editor->timerCallback (Tarvo3AudioProcessorEditor::visualiserTimer);
    // The outcome depends on the machine, so the test asks the same availability check and holds
    // the editor to the matching branch.
    if (OpenGLAvailability::canCreateContext())
    {
        EXPECT_EQ (rig.editor->openGLContext->getTargetComponent(), rig.editor.get());
    }
    else
    {
        // Without a GL-capable display the context is never attached, and timer 2,
        // which has nothing left to do, stops.
        EXPECT_TRUE (rig.editor->openGLUnavailable);
        EXPECT_EQ (rig.editor->openGLContext->getTargetComponent(), nullptr);
        EXPECT_FALSE (rig.editor->isTimerRunning (Tarvo3AudioProcessorEditor::visualiserTimer));
    }
    rig.editor.reset();

    // With OpenGL off the editor draws in software.
    *p.useOpenGL = false;
    // A new editor on the same processor, so it opens with OpenGL already switched off.
    rig.openEditor();
    rig.editor->timerCallback (Tarvo3AudioProcessorEditor::visualiserTimer);
    EXPECT_EQ (rig.editor->openGLContext->getTargetComponent(), nullptr);
}

TEST (Editor, ShownWindowRendersThroughOpenGLOrFallsBackToSoftware)
{
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        GTEST_SKIP() << "needs a display (run under xvfb-run)";

    EditorTestRig rig;
    auto& editor = *rig.editor;
    *rig.processor.useOpenGL = true;
    // Gives the editor a native window of its own, which the context needs before it can count as
    // attached.
    editor.addToDesktop (0);
    editor.setVisible (true);

    // Attaching may take several rounds of messages, so up to 10 ticks are allowed, ending early
    // on either outcome. If neither is reached, the final check fails.
    for (int tick = 0; tick < 10 && ! editor.openGLContext->isAttached() && ! editor.openGLUnavailable; ++tick)
    {
        editor.timerCallback (Tarvo3AudioProcessorEditor::visualiserTimer);
        EditorTestRig::deliverMessages();
    }

    // Either a native context exists, or the editor has let go of the context.
    if (editor.openGLUnavailable)
        EXPECT_EQ (editor.openGLContext->getTargetComponent(), nullptr);
    else
        EXPECT_TRUE (editor.openGLContext->isAttached());

    rig.editor.reset(); // detaches before the components go
}

// A moving waveform repaints the window piece by piece, and the window's peer does not
// clear what an opaque window repaints: what the screen shows must still be the editor's
// whole picture, with every earlier frame painted over.
TEST (Editor, ShownWindowShowsTheWholePictureAsTheWaveformMoves)
{
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        GTEST_SKIP() << "needs a display (run under xvfb-run)";

    // Five blocks of 512 samples are about 53 ms of audio per frame, so 30 frames feed 1.6 s. One
    // swell at 0.7 Hz lasts about 1.43 s, so the tone rises and fades fully at least once.
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    constexpr int frames = 30;
    constexpr int blocksPerFrame = 5;
    constexpr int frameMs = 30;
    constexpr int clipEdgeRounding = 2; // the framework's edge pixels where a repaint region ends

    EditorTestRig rig;
    auto& p = rig.processor;
    *p.useOpenGL = false;
    p.setRateAndBufferSizeDetails (sampleRate, blockSize);
    p.prepareToPlay (sampleRate, blockSize);
    auto& editor = *rig.editor;
    editor.addToDesktop (0);
    editor.setVisible (true);

    // A tone that swells and fades, so that some columns change and others do not.
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    // Counts on across blocks and frames, which keeps the tone's phase continuous at block edges.
    int sample = 0;
    for (int frame = 0; frame < frames; ++frame)
    {
        for (int block = 0; block < blocksPerFrame; ++block)
        {
            for (int i = 0; i < blockSize; ++i, ++sample)
            {
                const auto time = (float) sample / (float) sampleRate;
                // Runs from 0 at the start to 1.2 at about 0.71 s and back, so both silence and
                // peaks above full scale pass through the display.
                const auto level = 0.6f * (1.0f - std::cos (juce::MathConstants<float>::twoPi * 0.7f * time));
                const auto value = level * std::sin (juce::MathConstants<float>::twoPi * 110.0f * time);
                buffer.setSample (0, i, value);
                buffer.setSample (1, i, value);
            }
            p.processBlock (buffer, midi);
        }
        // Runs the message loop for real time, so that timers fire and the window repaints between
        // portions of audio.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (frameMs);
    }
    // With no new audio, 300 ms let outstanding repaints finish. Otherwise the screen could lag
    // behind the snapshot and differ for that reason alone.
    for (int settle = 0; settle < 10; ++settle)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (frameMs);

    // Reads what the window really shows, built up from partial repaints, while the snapshot below
    // draws the whole editor afresh. A region left unpainted or holding an old frame shows up as a
    // difference.
    const auto shown = ScreenPixels::ofWindow (editor.getPeer()->getNativeHandle());
    const auto expected = editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
    EXPECT_LE (largestColourDifference (shown, expected), clipEdgeRounding);

    // The editor and its timers go before the processor releases its resources.
    rig.editor.reset();
    p.releaseResources();
}
