/*
 * Checks the value box the look-and-feel makes for sliders: its class, font, colours, place and
 * its reaction to the mouse wheel. Some tests attach the look to a slider and search the slider's
 * children for the box; others call the factory method directly and own the label it returns.
 * Colours are read from the label itself, since it carries them for both its resting state and the
 * text editor it opens.
 */
#include "lookandfeel/LookAndFeel_VlmEuro.h"

#include <gtest/gtest.h>

namespace
{
// These four are the look's own slider text box colours, which apply as long as a slider sets none
// itself.
constexpr juce::uint32 textBoxText = 0xffb9b9b9;
constexpr juce::uint32 textBoxBackground = 0xff2d2c35;
constexpr juce::uint32 textBoxOutline = 0xff544f69;
constexpr juce::uint32 textBoxHighlight = 0x95ffffff;

// The expected backgrounds of the label and of its editor, which differ for the bar styles.
struct TextBoxCase
{
    const char* name;
    juce::Slider::SliderStyle style;
    juce::uint32 labelBackground;
    juce::uint32 editorBackground;
};

// In the bar styles the label has no background, so the bar behind stays visible, while the editor
// keeps the usual colour at alpha 0xb2, about 0.7 of full.
const TextBoxCase textBoxCases[] = {
    { "rotary", juce::Slider::RotaryHorizontalVerticalDrag, textBoxBackground, textBoxBackground },
    { "linear", juce::Slider::LinearHorizontal, textBoxBackground, textBoxBackground },
    { "bar", juce::Slider::LinearBar, 0x00000000, 0xb22d2c35 },
    { "vertical bar", juce::Slider::LinearBarVertical, 0x00000000, 0xb22d2c35 },
};

/** A slider drawn by the look-and-feel, with its value box below. */
struct StyledSlider
{
    explicit StyledSlider (juce::Slider::SliderStyle style)
    {
        slider.setSliderStyle (style);
        slider.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 60, 20);
        slider.setSize (100, 120);
        // A slider rebuilds its value box when its look changes, so the box found afterwards was
        // made by this look.
        slider.setLookAndFeel (&laf);
    }

    // The slider must let go of the look before the look is destroyed.
    ~StyledSlider() { slider.setLookAndFeel (nullptr); }

    // Returns the first label among the slider's children, or null if there is none. The slider
    // owns it and replaces it when its look changes, so the pointer should not be kept across such
    // a change.
    juce::Label* valueBox() const
    {
        for (auto* child : slider.getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child))
                return label;

        return nullptr;
    }

    LookAndFeel_VlmEuro laf;
    juce::Slider slider;
};

// A label without a colour of its own would answer with the look's, so the helper first checks
// that the colour was set on the label. It uses EXPECT because ASSERT cannot be used in a function
// that returns a value.
juce::uint32 labelColour (const juce::Label& label, int colourId)
{
    EXPECT_TRUE (label.isColourSpecified (colourId)) << "colour 0x" << juce::String::toHexString (colourId);
    return label.findColour (colourId).getARGB();
}
} // namespace

TEST (SliderTextBox, ClassFontAndColoursForEachStyle)
{
    for (const auto& c : textBoxCases)
    {
        SCOPED_TRACE (c.name);
        StyledSlider styled (c.style);
        auto* box = styled.valueBox();
        ASSERT_NE (box, nullptr);

        // A plain label with the right font and colours is not enough; the box must be the look's
        // own label class.
        EXPECT_NE (dynamic_cast<LookAndFeel_VlmEuro::SliderLabelComp*> (box), nullptr);
        EXPECT_TRUE (box->getName().isEmpty());
        EXPECT_EQ (box->getJustificationType(), juce::Justification (juce::Justification::centred));

        const auto font = box->getFont();
        EXPECT_FLOAT_EQ (font.getHeight(), 20.0f);
        ASSERT_NE (font.getTypefacePtr(), nullptr);
        EXPECT_EQ (font.getTypefacePtr()->getName(), "Inconsolata");
        EXPECT_EQ (font.getTypefacePtr()->getStyle(), "Bold");

        EXPECT_EQ (labelColour (*box, juce::Label::textColourId), textBoxText);
        EXPECT_EQ (labelColour (*box, juce::Label::backgroundColourId), c.labelBackground);
        EXPECT_EQ (labelColour (*box, juce::Label::outlineColourId), textBoxOutline);
        EXPECT_EQ (labelColour (*box, juce::TextEditor::textColourId), textBoxText);
        EXPECT_EQ (labelColour (*box, juce::TextEditor::backgroundColourId), c.editorBackground);
        EXPECT_EQ (labelColour (*box, juce::TextEditor::outlineColourId), textBoxOutline);
        EXPECT_EQ (labelColour (*box, juce::TextEditor::highlightColourId), textBoxHighlight);
    }
}

TEST (SliderTextBox, TakesTheSlidersOwnColours)
{
    constexpr juce::uint32 ownText = 0xff123456;
    LookAndFeel_VlmEuro laf;
    juce::Slider slider;
    slider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (ownText));

    // The factory hands over a raw pointer and the caller owns the label. The slider never uses
    // this look itself; it only supplies the colours.
    std::unique_ptr<juce::Label> box (laf.createSliderTextBox (slider));
    EXPECT_EQ (box->findColour (juce::Label::textColourId).getARGB(), ownText);
    // The slider's text colour must also reach the editor, or the text would change colour when
    // editing starts.
    EXPECT_EQ (box->findColour (juce::TextEditor::textColourId).getARGB(), ownText);
}

TEST (SliderTextBox, EveryBoxHasATypefaceOfItsOwn)
{
    LookAndFeel_VlmEuro laf;
    juce::Slider small, large;
    // Far larger than the other slider, to show that the font height of 20 does not follow the
    // slider's size.
    large.setSize (400, 400);

    std::unique_ptr<juce::Label> first (laf.createSliderTextBox (small));
    std::unique_ptr<juce::Label> second (laf.createSliderTextBox (large));
    EXPECT_FLOAT_EQ (second->getFont().getHeight(), 20.0f);
    // Compares typeface objects, not names: both are the same face, yet each box must hold a
    // separate one.
    EXPECT_NE (first->getFont().getTypefacePtr(), second->getFont().getTypefacePtr());
}

TEST (SliderTextBox, KnobLayoutPutsTheBoxUnderTheKnob)
{
    StyledSlider styled (juce::Slider::RotaryHorizontalVerticalDrag);
    const auto layout = styled.laf.getSliderLayout (styled.slider);

    // In a slider of 100 x 120, the 60 wide box is centred at (100 - 60) / 2 = 20 and sits in the
    // bottom 20 rows, from y = 100. The knob gets the 100 x 100 above it.
    EXPECT_EQ (layout.textBoxBounds, juce::Rectangle<int> (20, 100, 60, 20));
    EXPECT_EQ (layout.sliderBounds, juce::Rectangle<int> (0, 0, 100, 100));
}

TEST (SliderTextBox, WheelOverTheBoxLeavesTheValue)
{
    StyledSlider styled (juce::Slider::RotaryHorizontalVerticalDrag);
    styled.slider.setRange (0.0, 100.0, 1.0);
    styled.slider.setValue (50.0);
    auto* box = styled.valueBox();
    ASSERT_NE (box, nullptr);

    // Builds a wheel event by hand, without buttons or clicks, since no real mouse takes part.
    auto wheelEvent = [] (juce::Component& target, juce::Time when)
    {
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { 10.0f, 5.0f }, {},
                                 juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f,
                                 &target, &target, when, { 10.0f, 5.0f }, when, 0, false);
    };
    const juce::MouseWheelDetails wheel { 0.0f, 0.5f, false, false, false };
    // A slider ignores a wheel event with the same time as its last one, so the second event below
    // is stamped a second later.
    const auto now = juce::Time::getCurrentTime();

    // By default a component passes the wheel on to its parent, here the slider, so the value
    // stays only if the box keeps the event to itself.
    box->mouseWheelMove (wheelEvent (*box, now), wheel);
    EXPECT_EQ (styled.slider.getValue(), 50.0);

    // The same wheel over the knob itself does move it.
    styled.slider.mouseWheelMove (wheelEvent (styled.slider, now + juce::RelativeTime::seconds (1.0)), wheel);
    // Proves that the event is able to move the slider; without this, the unchanged value above
    // would mean little.
    EXPECT_NE (styled.slider.getValue(), 50.0);
}
