#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The plug-in's drawing style: the dark colour table, one Oxanium Medium typeface
    for every font that brings none of its own, and slider value boxes in
    Inconsolata Bold. All drawing routines stay LookAndFeel_V3's.

    Made and destroyed on the message thread; used wherever the editor paints.
*/
class LookAndFeel_VlmEuro : public juce::LookAndFeel_V3
{
public:
    /** A slider's value box: a plain label that ignores the mouse wheel, so turning
        the wheel over the number never moves the slider. */
    class SliderLabelComp : public juce::Label
    {
    public:
        SliderLabelComp();

        void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    };

    /** Height of the value-box font. */
    static constexpr float valueBoxFontHeight = 20.0f;

    LookAndFeel_VlmEuro();
    ~LookAndFeel_VlmEuro() override;

    /** The module's one Oxanium Medium typeface, whatever the font asks for. */
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

    /** A new SliderLabelComp in Inconsolata Bold, coloured from the slider; the
        slider takes ownership. */
    juce::Label* createSliderTextBox (juce::Slider&) override;

    /** LookAndFeel_V2's layout, unchanged. */
    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeel_VlmEuro)
};
