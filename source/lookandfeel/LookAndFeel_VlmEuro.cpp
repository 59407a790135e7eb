/*
 * Sets the colours, the default typeface and the slider value boxes of a look-and-feel. The
 * constructor loads the colour table into the look-and-feel, where findColour falls back to it for
 * a component without a colour of its own. createSliderTextBox reads its colours through the
 * slider for that reason, so a colour set on one slider wins over the table.
 */
#include "lookandfeel/LookAndFeel_VlmEuro.h"

#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/EuroColourTable.h"

namespace
{
/** Value-box editor background opacity for the bar styles, where the box lies
    over the bar itself. */
constexpr float barEditorAlpha = 0.7f;

bool isBarStyle (const juce::Slider& slider)
{
    const auto style = slider.getSliderStyle();
    return style == juce::Slider::LinearBar || style == juce::Slider::LinearBarVertical;
}
} // namespace

//==============================================================================
LookAndFeel_VlmEuro::SliderLabelComp::SliderLabelComp()
    : juce::Label ({}, {})
{
}

void LookAndFeel_VlmEuro::SliderLabelComp::mouseWheelMove (const juce::MouseEvent&,
                                                           const juce::MouseWheelDetails&)
{
    // Swallowed: a Label would pass the wheel on to the slider.
}

//==============================================================================
LookAndFeel_VlmEuro::LookAndFeel_VlmEuro()
{
    // The base constructor has already set its own colours, so an entry here replaces the base's
    // colour of the same id; ids missing from the table keep the base's.
    for (const auto& entry : euroColourTable())
        setColour (entry.colourId, juce::Colour (entry.argb));
}

LookAndFeel_VlmEuro::~LookAndFeel_VlmEuro() = default;

juce::Typeface::Ptr LookAndFeel_VlmEuro::getTypefaceForFont (const juce::Font&)
{
    return EmbeddedFonts::sharedOxaniumMedium();
}

juce::Label* LookAndFeel_VlmEuro::createSliderTextBox (juce::Slider& slider)
{
    // This font carries its own typeface, so the value box does not fall back to the one from
    // getTypefaceForFont.
    const auto font = EmbeddedFonts::inconsolataBold (valueBoxFontHeight);
    const bool bar = isBarStyle (slider);

    auto* label = new SliderLabelComp();
    label->setJustificationType (juce::Justification::centred);
    label->setKeyboardType (juce::TextInputTarget::decimalKeyboard);

    label->setColour (juce::Label::textColourId, slider.findColour (juce::Slider::textBoxTextColourId));
    // In a bar style the label covers the bar, so an opaque background would hide the value's
    // fill.
    label->setColour (juce::Label::backgroundColourId,
                      bar ? juce::Colours::transparentBlack
                          : slider.findColour (juce::Slider::textBoxBackgroundColourId));
    label->setColour (juce::Label::outlineColourId, slider.findColour (juce::Slider::textBoxOutlineColourId));
    label->setColour (juce::TextEditor::textColourId, slider.findColour (juce::Slider::textBoxTextColourId));
    // These TextEditor colours apply while the user types a value. withAlpha replaces the slider
    // colour's own alpha: 0.7 over a bar leaves it faintly visible, 1.0 elsewhere makes the editor
    // opaque even if the slider's background colour is translucent.
    label->setColour (juce::TextEditor::backgroundColourId,
                      slider.findColour (juce::Slider::textBoxBackgroundColourId)
                          .withAlpha (bar ? barEditorAlpha : 1.0f));
    label->setColour (juce::TextEditor::outlineColourId, slider.findColour (juce::Slider::textBoxOutlineColourId));
    label->setColour (juce::TextEditor::highlightColourId, slider.findColour (juce::Slider::textBoxHighlightColourId));

    label->setFont (font);
    return label;
}

juce::Slider::SliderLayout LookAndFeel_VlmEuro::getSliderLayout (juce::Slider& slider)
{
    return juce::LookAndFeel_V2::getSliderLayout (slider);
}
