#pragma once

#include "editor/Tarvo1bandUI.h"
#include "lookandfeel/LookAndFeel_VlmDings.h"
#include "lookandfeel/LookAndFeel_VlmEuro.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The content of the editor window: the header (logo, product name, version, preset
    box with its step buttons, save and bypass icons), the zoom slider, the placeholder
    where the editor puts the visualiser, and the knob strip along the bottom.

    Installs its LookAndFeel_VlmEuro as the framework's default before it creates any
    child. A plain container on the message thread: the editor binds the controls and
    does all the reacting; this panel's own listener callbacks are empty.
*/
class PluginMainUI : public juce::Component,
                     public juce::Button::Listener,
                     public juce::ComboBox::Listener,
                     public juce::Slider::Listener
{
public:
    static constexpr int initialWidth = 700;
    static constexpr int initialHeight = 400;
    static constexpr int headerHeight = 60;

    PluginMainUI();
    ~PluginMainUI() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void sliderValueChanged (juce::Slider*) override;

    //==============================================================================
    std::unique_ptr<LookAndFeel_VlmEuro> euroLookAndFeel;
    std::unique_ptr<LookAndFeel_VlmDings> dingsLookAndFeel;

    std::unique_ptr<juce::Component> waveVizPlaceholder;
    std::unique_ptr<juce::TextButton> savePreset;
    std::unique_ptr<juce::TextButton> bypass;
    std::unique_ptr<juce::ImageButton> velmorLogo;
    std::unique_ptr<juce::ComboBox> presetSelect;
    std::unique_ptr<juce::Label> pluginLogo;
    std::unique_ptr<Tarvo1bandUI> bandPanel;
    std::unique_ptr<juce::Slider> presetIncDec;
    std::unique_ptr<juce::Label> versionLabel;
    std::unique_ptr<juce::Slider> waveformZoom;
    std::unique_ptr<juce::Label> zoomLabel;

private:
    /** Makes one child with its component name and adds it in front of the others. */
    template <typename ComponentType, typename... Args>
    std::unique_ptr<ComponentType> addChild (Args&&... args)
    {
        auto child = std::make_unique<ComponentType> (std::forward<Args> (args)...);
        addAndMakeVisible (*child);
        return child;
    }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginMainUI)
};
