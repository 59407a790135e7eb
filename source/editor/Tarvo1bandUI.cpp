/*
 * Builds the knob strip: three rotary knobs that share one filmstrip look-and-feel, their captions
 * and the link button. Two helpers create the labels and knobs and add them to the panel, and the
 * constructor then loads the image, attaches the look-and-feel and sets the size. Layout is
 * computed afresh from the current size in resized(). The panel owns its children and the
 * look-and-feel, and destroys the knobs first.
 */
#include "editor/Tarvo1bandUI.h"

#include "editor/BandedRescale.h"
#include "editor/PanelStyle.h"

#include <BinaryData.h>

namespace
{
    // A starting size only: PluginMainUI stretches the strip to its own width and a height of 140.
    constexpr int initialWidth = 605;
    constexpr int initialHeight = 150;

    constexpr float captionFontHeight = 16.0f;
    constexpr float linkFontHeight = 13.0f;
    constexpr float dashFontHeight = 11.0f;

    // Gives a knob a valid range from the start; attachSliderToParameter replaces it with the
    // parameter's range.
    constexpr double provisionalMinimum = 0.0;
    constexpr double provisionalMaximum = 10.0;
    constexpr double provisionalInterval = 0.1;
    constexpr int valueBoxWidth = 60;
    constexpr int valueBoxHeight = 20;
    const juce::Colour valueTextColour { 0xffffffff };
    const juce::Colour valueBackgroundColour { 0xff272727 };
    const juce::Colour valueHighlightColour { 0xc0cecece };
    const juce::Colour valueOutlineColour { 0xff424245 };

    using namespace PanelStyle;

    juce::Image imageFromMemory (const char* data, int size)
    {
        return juce::ImageCache::getFromMemory (data, size);
    }
}

Tarvo1bandUI::Tarvo1bandUI()
{
    outGainLabel = makeLabel ("outGainLabel", "OUT", captionFontHeight, juce::Justification::centredBottom);
    inGainLabel = makeLabel ("inGainLabel", "IN", captionFontHeight, juce::Justification::centredBottom);
    softenLabel = makeLabel ("softenLabel", "SOFTEN", captionFontHeight, juce::Justification::centredBottom);

    gainLink = std::make_unique<juce::ImageButton> ("gainLink");
    addAndMakeVisible (*gainLink);
    gainLink->addListener (this);
    // The pressed image also stands for the toggled-on state. The hover image is null, so the
    // button falls back to the normal one while the mouse is over it.
    gainLink->setImages (false, true, true,
                         imageFromMemory (BinaryData::button_small_off_png, BinaryData::button_small_off_pngSize),
                         fullOpacity, noOverlay,
                         juce::Image(), fullOpacity, noOverlay,
                         imageFromMemory (BinaryData::button_small_on_png, BinaryData::button_small_on_pngSize),
                         fullOpacity, noOverlay);

    gainLinkLabel = makeLabel ("gainLinkLabel", "LINK", linkFontHeight, juce::Justification::centred);
    gainLinkRDash = makeLabel ("gainLinkRDash", "-", dashFontHeight, juce::Justification::centredLeft);
    // Both dashes have always carried this name.
    gainLinkLDash = makeLabel ("gainLinkRDash", "-", dashFontHeight, juce::Justification::centredRight);

    inGain = makeKnob ("inGain");
    soften = makeKnob ("soften");
    outGain = makeKnob ("outGain");

    knobFilmstrip = loadFilmstrip();
    filmstripLookAndFeel = std::make_unique<LookAndFeel_VlmFilmstripSlider> (knobFilmstrip);
    // Must agree with the strip's height: 13000 / 65 gives frames 200 pixels high.
    filmstripLookAndFeel->setNumFrames (filmstripFrames);

    for (auto* knob : { outGain.get(), inGain.get(), soften.get() })
        knob->setLookAndFeel (filmstripLookAndFeel.get());

    gainLink->setClickingTogglesState (true);

    // Triggers resized(), which uses the children, so it has to follow their creation.
    setSize (initialWidth, initialHeight);
}

Tarvo1bandUI::~Tarvo1bandUI()
{
    // Children go in creation order, all before the look-and-feel their knobs use.
    outGainLabel.reset();
    inGainLabel.reset();
    softenLabel.reset();
    gainLink.reset();
    gainLinkLabel.reset();
    gainLinkRDash.reset();
    gainLinkLDash.reset();
    inGain.reset();
    soften.reset();
    outGain.reset();

    // juce::Image is reference-counted, so this gives up the panel's share; the pixels last as
    // long as another holder keeps them.
    knobFilmstrip = {};
    filmstripLookAndFeel.reset();
}

// The text goes through translation but the component name does not, so the name stays the same in
// every language. The panel's child list does not own the label; the returned pointer does.
std::unique_ptr<juce::Label> Tarvo1bandUI::makeLabel (const juce::String& name, const juce::String& text,
                                                      float fontHeight, juce::Justification justification)
{
    auto label = std::make_unique<juce::Label> (name, juce::translate (text));
    addAndMakeVisible (*label);
    label->setFont (regularFont (fontHeight));
    label->setJustificationType (justification);
    label->setEditable (false, false, false);
    label->setColour (juce::Label::textColourId, captionColour);
    return label;
}

std::unique_ptr<juce::Slider> Tarvo1bandUI::makeKnob (const juce::String& name)
{
    auto knob = std::make_unique<juce::Slider> (name);
    addAndMakeVisible (*knob);
    knob->setRange (provisionalMinimum, provisionalMaximum, provisionalInterval);
    knob->setSliderStyle (juce::Slider::RotaryVerticalDrag);
    // The false leaves the value box editable, so a value can be typed as well as dragged.
    knob->setTextBoxStyle (juce::Slider::TextBoxBelow, false, valueBoxWidth, valueBoxHeight);
    knob->setColour (juce::Slider::textBoxTextColourId, valueTextColour);
    knob->setColour (juce::Slider::textBoxBackgroundColourId, valueBackgroundColour);
    knob->setColour (juce::Slider::textBoxHighlightColourId, valueHighlightColour);
    knob->setColour (juce::Slider::textBoxOutlineColourId, valueOutlineColour);
    knob->addListener (this);
    return knob;
}

juce::Image Tarvo1bandUI::loadFilmstrip()
{
    auto strip = imageFromMemory (BinaryData::knob_filmstrip_png, BinaryData::knob_filmstrip_pngSize);

    // Brought to its final size once, so that painting a knob never rescales.
    if (strip.isValid() && (strip.getWidth() != filmstripWidth || strip.getHeight() != filmstripHeight))
        strip = BandedRescale::rescaled (strip, filmstripWidth, filmstripHeight, juce::Graphics::highResamplingQuality);

    return strip;
}

//==============================================================================
void Tarvo1bandUI::paint (juce::Graphics&) {}

void Tarvo1bandUI::resized()
{
    // Every position hangs from the horizontal centre and the bottom edge; the
    // middle column sits one pixel lower than the two beside it.
    const auto cx = getWidth() / 2;
    const auto h = getHeight();

    // At 700 x 140 the centre is 350, so the knobs span x = 150 to 250, 300 to 400 and 450 to 550.
    // The outer two start at y = 19 and the middle one at 20. A width below 400 would push inGain
    // past the left edge.
    inGain->setBounds (cx - 200, h - 121, 100, 120);
    outGain->setBounds (cx - 50, h - 120, 100, 120);
    soften->setBounds (cx + 100, h - 121, 100, 120);
    // Each caption is 82 wide and inset by 9, which centres it over its 100 pixel knob. Its lower
    // 5 pixels overlap the top of the knob's bounds.
    inGainLabel->setBounds (cx - 191, h - 136, 82, 20);
    outGainLabel->setBounds (cx - 41, h - 135, 82, 20);
    softenLabel->setBounds (cx + 109, h - 136, 82, 20);
    gainLinkLabel->setBounds (cx - 102, h - 36, 50, 15);
    // The dashes meet the button's edges: at width 700 the button spans 264 to 282, the left dash
    // ends at 264 and the right one starts at 282. Their justifications push the text towards the
    // button, so moving it means moving both dashes.
    gainLink->setBounds (cx - 86, h - 20, 18, 18);
    gainLinkLDash->setBounds (cx - 106, h - 16, 20, 10);
    gainLinkRDash->setBounds (cx - 68, h - 16, 20, 10);
}

// Required by the listener interface, as is the slider callback below, because both are pure
// virtual there.
void Tarvo1bandUI::buttonClicked (juce::Button*) {}

void Tarvo1bandUI::sliderValueChanged (juce::Slider*) {}
