#pragma once

#include "lookandfeel/LookAndFeel_VlmFilmstripSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The strip along the bottom of the editor: the input gain, output gain and soften
    knobs with their captions, and the gain-link toggle between the two gain knobs.

    A plain container on the message thread: it builds and lays out its children and
    owns the filmstrip look-and-feel of the knobs. The editor binds the controls and
    does all the reacting; this panel's own listener callbacks are empty.
*/
class Tarvo1bandUI : public juce::Component,
                     public juce::Button::Listener,
                     public juce::Slider::Listener
{
public:
    /** Size of the knob filmstrip once loaded: 65 frames of 200 x 200. */
    static constexpr int filmstripWidth = 200;
    static constexpr int filmstripHeight = 13000;
    static constexpr int filmstripFrames = 65;

    Tarvo1bandUI();
    ~Tarvo1bandUI() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override;

    //==============================================================================
    std::unique_ptr<LookAndFeel_VlmFilmstripSlider> filmstripLookAndFeel;
    juce::Image knobFilmstrip;

    std::unique_ptr<juce::Label> outGainLabel;
    std::unique_ptr<juce::Label> inGainLabel;
    std::unique_ptr<juce::Label> softenLabel;
    std::unique_ptr<juce::ImageButton> gainLink;
    std::unique_ptr<juce::Label> gainLinkLabel;
    std::unique_ptr<juce::Label> gainLinkRDash;
    std::unique_ptr<juce::Label> gainLinkLDash;
    std::unique_ptr<juce::Slider> inGain;
    std::unique_ptr<juce::Slider> soften;
    std::unique_ptr<juce::Slider> outGain;

private:
    /** A caption in the panel's style, added to the panel. */
    std::unique_ptr<juce::Label> makeLabel (const juce::String& name, const juce::String& text,
                                            float fontHeight, juce::Justification justification);
    /** A rotary knob with a value box below, added to the panel. */
    std::unique_ptr<juce::Slider> makeKnob (const juce::String& name);
    /** The embedded filmstrip at its final size (a null image when it cannot be decoded). */
    static juce::Image loadFilmstrip();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tarvo1bandUI)
};
