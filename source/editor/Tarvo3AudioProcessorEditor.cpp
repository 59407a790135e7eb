#include "editor/Tarvo3AudioProcessorEditor.h"

#include "OpenGLAvailability.h"
#include "editor/ChildAreaImageCache.h"
#include "editor/ParameterBinding.h"
#include "processor/Tarvo3AudioProcessor.h"

#include <cmath>

namespace
{
    constexpr int pollIntervalMs = 50;
    constexpr float millisecondsPerSecond = 1000.0f;

    constexpr int gainDragPixels = 500;
    constexpr int softenDragPixels = 300;
    constexpr int zoomDragPixels = 500;
    constexpr double zoomValueAtMiddle = 5.0;

    constexpr float enabledAlpha = 0.92f;
    constexpr float disabledAlpha = 0.4f;

    const juce::Colour backgroundColour { 0xff1e1e20 };
    const juce::Colour visualiserBackground { 0xff131314 };
    const juce::Colour visualiserWaveform { 0xff6d4dff };

    // Only a host without any display reports no primary display; the largest common
    // screen is then the limit.
    constexpr int maximumWidthWithoutDisplay = 7680;
    constexpr int maximumHeightWithoutDisplay = 4320;

    /** Writes value, snapped to range's grid and normalised by it, to the host. */
    void writeSnapped (juce::AudioProcessorParameter& parameter, const juce::NormalisableRange<float>& range, float value)
    {
        parameter.setValueNotifyingHost (range.convertTo0to1 (range.snapToLegalValue (value)));
    }

    juce::File chooseWithSaveDialog (const juce::File& startingLocation)
    {
        juce::FileChooser chooser ("Save preset to the desired location...", startingLocation, "*.xml", true);

        if (! chooser.browseForFileToSave (true))
            return {};

        return chooser.getResult();
    }

    bool confirmWithAlertWindow (const juce::File& existingFile)
    {
        return juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::WarningIcon,
                                                   juce::translate ("File already exists"),
                                                   juce::translate ("There's already a file called: FLNM")
                                                           .replace ("FLNM", existingFile.getFullPathName())
                                                       + "\n\n"
                                                       + juce::translate ("Are you sure you want to overwrite it?"),
                                                   juce::translate ("Overwrite"),
                                                   juce::translate ("Cancel"));
    }
}

//==============================================================================
Tarvo3AudioProcessorEditor::Tarvo3AudioProcessorEditor (Tarvo3AudioProcessor& processor)
    : juce::AudioProcessorEditor (processor),
      pluginProcessor (processor),
      presetFileChooser (chooseWithSaveDialog),
      overwriteConfirmation (confirmWithAlertWindow)
{
    mainUI = std::make_unique<PluginMainUI>();

    // paint fills every pixel: nothing behind the editor needs drawing or clearing first.
    setOpaque (true);

    // The visualiser lies behind the main panel, in the area the panel leaves clear.
    if (pluginProcessor.visualiser != nullptr)
        addAndMakeVisible (*pluginProcessor.visualiser);
    addAndMakeVisible (*mainUI);

    openGLContext = std::make_unique<juce::OpenGLContext>();

    bindControls();

    const auto& zoomRange = mainUI->waveformZoom->getRange();
    mainUI->waveformZoom->setSkewFactor (std::log (0.5)
                                             / std::log ((zoomValueAtMiddle - zoomRange.getStart()) / zoomRange.getLength()),
                                         false);

    auto& band = *mainUI->bandPanel;
    band.inGain->setTextValueSuffix (" dB");
    band.outGain->setTextValueSuffix (" dB");
    band.soften->setTextValueSuffix (" %");

    mainUI->presetSelect->addListener (this);
    mainUI->savePreset->addListener (this);
    mainUI->presetIncDec->addListener (this);
    mainUI->savePreset->setTooltip (juce::translate ("Save the current preset."));

    if (pluginProcessor.visualiser != nullptr)
        pluginProcessor.visualiser->setColours (visualiserBackground, visualiserWaveform);
    mainUI->waveVizPlaceholder->setVisible (false);
    cacheWhatLiesOverTheVisualiser();

    refreshUIState();
    populatePresetBrowser();

    msSincePresetLoad = 0;
    msSinceOpen = 0;

    updateVisualiserVisibility();

    visualiserTimerInterval = (int) (millisecondsPerSecond / pluginProcessor.visualizerRefreshRate->get());
    pollTimerInterval = pollIntervalMs;
    startTimer (pollTimer, pollTimerInterval);
    startTimer (visualiserTimer, visualiserTimerInterval);

    // The visualiser's repaint timer restarted with the two, at its own rate: timers that
    // start together tick together, so one wake-up of the message thread serves them all.
    if (auto* visualiser = pluginProcessor.visualiser.get(); visualiser != nullptr && visualiser->getRepaintRate() > 0)
        visualiser->setRepaintRate (visualiser->getRepaintRate());

    setResizable (true, true);
    applySizeLimits();
    setSize (mainUI->getWidth(), mainUI->getHeight());
}

Tarvo3AudioProcessorEditor::~Tarvo3AudioProcessorEditor()
{
    stopTimer (pollTimer);
    stopTimer (visualiserTimer);

    // The render thread paints the components: it must be gone before they are.
    openGLContext->detach();
    mainUI.reset();
    openGLContext.reset();

    // The visualiser belongs to the processor; the component base only lets go of it.
}

void Tarvo3AudioProcessorEditor::bindControls()
{
    auto& p = pluginProcessor;
    auto& band = *mainUI->bandPanel;

    attachButtonToParameter (*mainUI->bypass, p.pluginEnabled, this, buttons, buttonParams,
                             juce::translate ("Internal bypass, latency compensated."));
    attachSliderToParameter (*band.inGain, p.inGain, gainDragPixels, this, sliders, sliderParams,
                             "Adjusts input gain to the clipper process.");
    attachSliderToParameter (*band.outGain, p.outGain, gainDragPixels, this, sliders, sliderParams,
                             juce::translate ("Adjusts the output gain of the oversampled Tarvo process. \n"
                                              "If the Master Ceiling is disabled, this is the final output level of the plugin."));
    attachSliderToParameter (*band.soften, p.soften, softenDragPixels, this, sliders, sliderParams,
                             juce::translate ("Sets the amount of soft clipping knee before hard clipping. \n"
                                              "Set to 0 for hard clipping transition, or adjust higher for the desired "
                                              "amount of soft clipping up to the clipping threshold."));
    attachButtonToParameter (*band.gainLink, p.gainLink, this, buttons, buttonParams,
                             juce::translate ("Inverse link input and output gain."));
    attachSliderToParameter (*mainUI->waveformZoom, p.visualizerZoom, zoomDragPixels, this, sliders, sliderParams,
                             "Adjusts waveform zoom.");
}

void Tarvo3AudioProcessorEditor::cacheWhatLiesOverTheVisualiser()
{
    // Every visualiser frame repaints what lies over it: drawn once into images, the
    // knob strip and the zoom controls cost a blend per frame, not a redraw. The strip
    // spans the window, its knobs only the middle: only they are blended.
    mainUI->bandPanel->setCachedComponentImage (new ChildAreaImageCache (*mainUI->bandPanel));
    mainUI->waveformZoom->setBufferedToImage (true);
    mainUI->zoomLabel->setBufferedToImage (true);
}

void Tarvo3AudioProcessorEditor::applySizeLimits()
{
    auto maximumWidth = maximumWidthWithoutDisplay;
    auto maximumHeight = maximumHeightWithoutDisplay;

    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
    {
        maximumWidth = display->userArea.getWidth();
        maximumHeight = display->userArea.getHeight();
    }

    // Applied to the still empty bounds at once, which makes the window 840 x 500.
    setResizeLimits (minimumWidth, minimumHeight, maximumWidth, maximumHeight);
}

//==============================================================================
void Tarvo3AudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
}

void Tarvo3AudioProcessorEditor::resized()
{
    mainUI->setBounds (0, 0, getWidth(), getHeight());

    // The panel sits at the origin, so the placeholder's bounds are ours too.
    if (pluginProcessor.visualiser != nullptr)
        pluginProcessor.visualiser->setBounds (mainUI->waveVizPlaceholder->getBounds());
}

//==============================================================================
void Tarvo3AudioProcessorEditor::buttonClicked (juce::Button* button)
{
    // The toggle state is already the new one: the framework flips it before the click.
    if (const auto i = buttons.indexOf (button); i >= 0)
    {
        auto& parameter = *buttonParams[i];
        parameter.beginChangeGesture();
        writeSnapped (parameter, parameter.getNormalisableRange(), button->getToggleState() ? 1.0f : 0.0f);
        parameter.endChangeGesture();

        if (button == mainUI->bypass.get())
            pluginProcessor.restartGainRamps();
    }

    if (button == mainUI->savePreset.get())
        savePreset();
}

void Tarvo3AudioProcessorEditor::sliderValueChanged (juce::Slider* slider)
{
    if (const auto i = sliders.indexOf (slider); i >= 0)
    {
        auto& parameter = *sliderParams[i];
        const auto& range = parameter.getNormalisableRange();
        const auto value = (float) slider->getValue();
        writeSnapped (parameter, range, value);

        // The link sets the other gain to the negated value; the other knob follows at
        // the next poll, which notifies nobody, so the link never bounces back.
        auto& p = pluginProcessor;
        const auto& band = *mainUI->bandPanel;

        if (slider == band.inGain.get() && p.gainLink->get())
            writeSnapped (*p.outGain, range, -value);
        else if (slider == band.outGain.get() && p.gainLink->get())
            writeSnapped (*p.inGain, range, -value);

        setPresetModified();
    }

    if (slider == mainUI->presetIncDec.get())
        mainUI->presetSelect->setSelectedId ((int) slider->getValue(), juce::sendNotification);
}

void Tarvo3AudioProcessorEditor::sliderDragStarted (juce::Slider* slider)
{
    if (const auto i = sliders.indexOf (slider); i >= 0)
        sliderParams[i]->beginChangeGesture();
}

void Tarvo3AudioProcessorEditor::sliderDragEnded (juce::Slider* slider)
{
    if (const auto i = sliders.indexOf (slider); i >= 0)
        sliderParams[i]->endChangeGesture();
}

//==============================================================================
void Tarvo3AudioProcessorEditor::timerCallback (int timerID)
{
    auto& p = pluginProcessor;

    if (timerID == pollTimer)
    {
        msSincePresetLoad += pollTimerInterval;
        msSinceOpen += pollTimerInterval;

        for (int i = 0; i < sliders.size(); ++i)
            sliders[i]->setValue (sliderParams[i]->get(), juce::dontSendNotification);

        for (int i = 0; i < buttons.size(); ++i)
            buttons[i]->setToggleState (buttonParams[i]->get(), juce::dontSendNotification);

        // Dimmed, not disabled: the controls stay operable.
        const auto alpha = p.pluginEnabled->get() ? enabledAlpha : disabledAlpha;
        mainUI->bypass->setAlpha (alpha);
        mainUI->bandPanel->setAlpha (alpha);

        updateVisualiserVisibility();
    }
    else if (timerID == visualiserTimer)
    {
        if (p.visualiserIsEnabled->get() && p.useOpenGL->get())
        {
            attachOpenGLIfEnabled();
            openGLContext->triggerRepaint();
        }
    }
}

void Tarvo3AudioProcessorEditor::updateVisualiserVisibility()
{
    auto* visualiser = pluginProcessor.visualiser.get();

    if (pluginProcessor.visualiserIsEnabled->get())
    {
        if (visualiser != nullptr)
            visualiser->setVisible (true);

        mainUI->waveformZoom->setVisible (true);
        mainUI->waveformZoom->setEnabled (true);
        mainUI->zoomLabel->setVisible (true);
    }
    else if (visualiser != nullptr)
    {
        visualiser->setVisible (false);
        visualiser->setEnabled (false);
    }
}

void Tarvo3AudioProcessorEditor::attachOpenGLIfEnabled()
{
    if (! pluginProcessor.useOpenGL->get() || openGLUnavailable)
        return;

    if (softwareRendererFound.load())
    {
        // The context works, but on the CPU: the framework's software drawing is cheaper.
        drawInSoftware();
        return;
    }

    // The context renders the component tree itself, on demand only. It makes its native
    // context once the editor shows; until then it counts as not attached.
    if (openGLContext->getTargetComponent() == nullptr)
    {
        if (! OpenGLAvailability::canCreateContext())
        {
            drawInSoftware();
            return;
        }

        // The renderer goes in first: on a shown editor attachTo makes the native context
        // at once, and the render thread may then already be asking for it.
        openGLContext->setRenderer (this);
        openGLContext->setContinuousRepainting (false);
        openGLContext->attachTo (*this);
    }
    else if (! openGLContext->isAttached() && isShowing() && ! getLocalBounds().isEmpty())
    {
        // Showing, yet the framework could not make a GL context: an attached context
        // would leave the window blank, so this editor draws in software instead.
        drawInSoftware();
    }
}

void Tarvo3AudioProcessorEditor::drawInSoftware()
{
    openGLContext->detach();
    openGLUnavailable = true;

    // From now on timer 2 could only ever return at once: its wake-ups would cost the
    // process for nothing, 40 times a second at the default rate.
    stopTimer (visualiserTimer);
    repaint();
}

void Tarvo3AudioProcessorEditor::newOpenGLContextCreated()
{
    // Render thread, with the new context current. Where no display could be asked
    // beforehand, this is where a software renderer shows; the next timer-2 tick lets go.
    const auto* renderer = juce::gl::glGetString (juce::gl::GL_RENDERER);
    if (OpenGLAvailability::isSoftwareRenderer (reinterpret_cast<const char*> (renderer)))
        softwareRendererFound.store (true);
}

void Tarvo3AudioProcessorEditor::renderOpenGL() {}

void Tarvo3AudioProcessorEditor::openGLContextClosing() {}
