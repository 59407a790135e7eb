#pragma once

#include "editor/PluginMainUI.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_opengl/juce_opengl.h>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class Tarvo3AudioProcessor;

/** The plug-in's window: the main panel over a dark fill, with the processor's
    visualiser behind it. Binds the panels' controls to the parameters (user input
    writes a parameter at once; a 50 ms poll copies every parameter back), links the two
    gains inversely, dims the controls while the plug-in is disabled, attaches OpenGL
    on demand, and runs the preset browser, save and load.

    Everything runs on the message thread, except renderOpenGL, which draws nothing.
*/
class Tarvo3AudioProcessorEditor : public juce::AudioProcessorEditor,
                                   public juce::Button::Listener,
                                   public juce::ComboBox::Listener,
                                   public juce::Slider::Listener,
                                   public juce::MultiTimer,
                                   public juce::OpenGLRenderer
{
public:
    /** Ids of the two timers. */
    enum TimerId
    {
        pollTimer = 1,          // parameters to controls, every pollTimerInterval ms
        visualiserTimer = 2     // OpenGL attachment and repaint, every visualiserTimerInterval ms
    };

    static constexpr int minimumWidth = 840;
    static constexpr int minimumHeight = 500;
    /** How long after opening (and after a load) the preset box is deaf and edits do not
        mark the preset modified. */
    static constexpr int presetGuardMs = 500;

    /** Asks the user for the file to save a preset to, starting at a file or folder;
        File() when cancelled. */
    using PresetFileChooser = std::function<juce::File (const juce::File& startingLocation)>;
    /** Asks whether an existing file that the save dialog did not confirm may be replaced. */
    using OverwriteConfirmation = std::function<bool (const juce::File& existingFile)>;

    explicit Tarvo3AudioProcessorEditor (Tarvo3AudioProcessor& processor);
    ~Tarvo3AudioProcessorEditor() override;

    //==============================================================================
    void paint (juce::Graphics&) override;
    void resized() override;

    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    void timerCallback (int timerID) override;

    void newOpenGLContextCreated() override;
    void renderOpenGL() override;
    void openGLContextClosing() override;

    //==============================================================================
    /** Shows or hides the visualiser and the zoom controls after visualiserIsEnabled. */
    void updateVisualiserVisibility();
    /** Attaches the OpenGL context to the editor when useOpenGL is on and it is not yet;
        gives OpenGL up for this editor when the shown editor gets no GL context, or one
        that a software renderer draws. */
    void attachOpenGLIfEnabled();

    //==============================================================================
    // Preset browser, save and load.
    /** Repaints the whole editor. */
    void refreshUIState();
    /** Marks the preset modified once, when the last load is at least presetGuardMs old. */
    void setPresetModified();
    /** Lists the preset files of the preset folder and its subfolders in the preset box. */
    void populatePresetBrowser();
    /** Asks for a file with the save dialog and saves the current state as a preset there. */
    void savePreset();
    /** Saves the current state as a preset to chosen (its extension made ".xml"), without
        asking; returns false when the file could not be written, which leaves the preset
        name and flags as they were. Never changes a parameter value: the list is rebuilt
        without loading anything. */
    bool savePresetAs (const juce::File& chosen);
    /** Loads the preset of that name: the listed file when the box shows an item of that
        name, else the file of that name directly inside the preset folder. Every
        host-visible parameter it changes reaches the host inside a gesture. */
    void loadPreset (juce::String presetName);
    /** Replaces the save dialog and the overwrite question (tests save without a dialog). */
    void setPresetDialogs (PresetFileChooser chooser, OverwriteConfirmation confirmation);

    //==============================================================================
    int visualiserTimerInterval = 0;
    int pollTimerInterval = 0;
    int msSincePresetLoad = 0;
    int msSinceOpen = 0;

    juce::Array<juce::Slider*> sliders;
    juce::Array<juce::AudioParameterFloat*> sliderParams;
    juce::Array<juce::Button*> buttons;
    juce::Array<juce::AudioParameterBool*> buttonParams;

    juce::TooltipWindow tooltipWindow;
    std::unique_ptr<juce::OpenGLContext> openGLContext;
    bool openGLUnavailable = false;     // no GL context, or only a software one: software drawing
    std::atomic<bool> softwareRendererFound { false }; // set by the render thread
    Tarvo3AudioProcessor& pluginProcessor;
    std::unique_ptr<PluginMainUI> mainUI;

    /** The file behind each item of the preset box (item id - 1). */
    juce::Array<juce::File> presetFiles;

private:
    /** The six bindings of the controls to their parameters. */
    void bindControls();
    /** Keeps the controls that lie over the visualiser as images between their changes. */
    void cacheWhatLiesOverTheVisualiser();
    /** Gives OpenGL up for this editor: software drawing from now on, timer 2 stopped. */
    void drawInSoftware();
    /** Minimum size, and the primary display's user area as the maximum. */
    void applySizeLimits();
    /** Where the save dialog opens: the current preset's file, else the preset folder. */
    juce::File presetSaveStartingLocation() const;
    /** Rebuilds the preset list; the box's clearing sends clearNotification. */
    void fillPresetBrowser (juce::NotificationType clearNotification);
    /** Sends every host-visible parameter that differs from before to the host, as a
        knob change is sent (gesture and value), without marking the preset modified. */
    void announceLoadedValues (const std::vector<float>& before);
    /** The file loadPreset reads for that name. */
    juce::File presetFileFor (const juce::String& presetName) const;

    PresetFileChooser presetFileChooser;
    OverwriteConfirmation overwriteConfirmation;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tarvo3AudioProcessorEditor)
};
