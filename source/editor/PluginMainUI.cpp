/*
 * Builds the editor's main panel, paints its header band and places the children. The constructor
 * installs the default look-and-feel, creates the children from back to front and sets the size
 * last, which triggers the first layout. The destructor takes this apart in an order that keeps
 * each look-and-feel alive until its users are gone. Painting covers just the header and the
 * shadow under it; the area below is left to the children.
 */
#include "editor/PluginMainUI.h"

#include "editor/DefaultLookAndFeel.h"
#include "editor/PanelStyle.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "processor/Identity.h"

#include <BinaryData.h>

namespace
{
    using namespace PanelStyle;

    const char* const saveSymbol = "1";     // glyphs of the icon font
    const char* const bypassSymbol = "3";

    constexpr float productNameFontHeight = 20.0f;
    constexpr float zoomFontHeight = 13.0f;
    constexpr float versionFontHeight = 18.0f;
    const juce::Colour versionColour { 0xff939399 };

    // The arguments setTextBoxStyle asks for; both sliders that use them have NoTextBox, so no box
    // of this size appears.
    constexpr int stepperBoxWidth = 80;
    constexpr int stepperBoxHeight = 20;

    // With an alpha threshold of zero, transparent pixels of the logo take clicks too.
    constexpr float anyPixelHits = 0.0f;

    // Header band, its outline and the shadow below it.
    const juce::Colour headerTop { 0xff383642 };
    const juce::Colour headerBottom { 0xff26242f };
    const juce::Colour outlineTop { 0xff504d69 };
    const juce::Colour outlineBottom { 0xff121215 };
    // Past this depth the gradient holds its end colour, so the outline fades over the top 5
    // pixels and its sides and bottom edge are drawn in outlineBottom from there on.
    constexpr int outlineFadeHeight = 5;
    // The first byte is alpha: 0x82 is 130 of 255, about half opaque, fading to nothing at
    // shadowBottom.
    const juce::Colour shadowTop { 0x82000011 };
    const juce::Colour shadowBottom { 0x00000000 };
    constexpr int shadowHeight = 10;

    // Sets the fill for the drawing call that follows and draws nothing itself. Both gradient
    // points share x, which makes the blend purely vertical whatever x is.
    void fillVertically (juce::Graphics& g, int x, juce::Colour top, int topY, juce::Colour bottom, int bottomY)
    {
        g.setGradientFill (juce::ColourGradient (top, (float) x, (float) topY, bottom, (float) x, (float) bottomY, false));
    }
}

PluginMainUI::PluginMainUI()
{
    // The framework's widgets build their inner parts with the look-and-feel in force
    // when they are made, so the default comes first.
    euroLookAndFeel = std::make_unique<LookAndFeel_VlmEuro>();
    DefaultLookAndFeel::install (*euroLookAndFeel);

    // Created first so that it lies behind the zoom controls and the knob strip, whose bounds
    // overlap it.
    waveVizPlaceholder = addChild<juce::Component>();
    waveVizPlaceholder->setName ("waveVizPlaceholder");

    savePreset = addChild<juce::TextButton> ("savePreset");
    savePreset->setButtonText (juce::translate (saveSymbol));
    savePreset->addListener (this);

    bypass = addChild<juce::TextButton> ("bypass");
    bypass->setButtonText (juce::translate (bypassSymbol));
    bypass->addListener (this);

    velmorLogo = addChild<juce::ImageButton> ("velmorLogo");
    velmorLogo->setButtonText (juce::translate ("Velmor"));
    velmorLogo->addListener (this);
    const auto logo = juce::ImageCache::getFromMemory (BinaryData::velmorLogo_png, BinaryData::velmorLogo_pngSize);
    // The three flags keep the button's own bounds, scale the image to fit them and preserve its
    // proportions. The same image serves the normal, hover and pressed states.
    velmorLogo->setImages (false, true, true,
                           logo, fullOpacity, noOverlay,
                           logo, fullOpacity, noOverlay,
                           logo, fullOpacity, noOverlay,
                           anyPixelHits);

    presetSelect = addChild<juce::ComboBox> ("presetSelect");
    presetSelect->setEditableText (false);
    presetSelect->setJustificationType (juce::Justification::centredLeft);
    presetSelect->setTextWhenNothingSelected (juce::translate ("Init"));
    presetSelect->setTextWhenNoChoicesAvailable ({});
    presetSelect->addListener (this);

    pluginLogo = addChild<juce::Label> ("pluginLogo", juce::translate ("Tarvo Naught"));
    pluginLogo->setFont (regularFont (productNameFontHeight));
    pluginLogo->setJustificationType (juce::Justification::centredLeft);
    // Placed once here because its position does not depend on the panel's size; resized() leaves
    // it out.
    pluginLogo->setBounds (224, 0, 150, 50);

    bandPanel = addChild<Tarvo1bandUI>();

    presetIncDec = addChild<juce::Slider> ("presetIncDec");
    presetIncDec->setSliderStyle (juce::Slider::IncDecButtons);
    presetIncDec->setTextBoxStyle (juce::Slider::NoTextBox, true, stepperBoxWidth, stepperBoxHeight);
    presetIncDec->addListener (this);

    versionLabel = addChild<juce::Label> ("versionLabel");
    versionLabel->setJustificationType (juce::Justification::centredLeft);
    versionLabel->setColour (juce::Label::textColourId, versionColour);

    waveformZoom = addChild<juce::Slider> ("waveformZoom");
    waveformZoom->setSliderStyle (juce::Slider::LinearHorizontal);
    waveformZoom->setTextBoxStyle (juce::Slider::NoTextBox, false, stepperBoxWidth, stepperBoxHeight);
    waveformZoom->addListener (this);

    zoomLabel = addChild<juce::Label> ("zoomLabel", juce::translate ("ZOOM"));
    zoomLabel->setFont (regularFont (zoomFontHeight));
    zoomLabel->setJustificationType (juce::Justification::centred);
    zoomLabel->setColour (juce::Label::textColourId, captionColour);

    versionLabel->setFont (EmbeddedFonts::inconsolataBold (versionFontHeight));
    versionLabel->setText (juce::String ("v ") + Identity::versionText, juce::dontSendNotification);

    // The buttons refer to this object without owning it, so it must stay alive until they are
    // destroyed.
    dingsLookAndFeel = std::make_unique<LookAndFeel_VlmDings>();
    savePreset->setLookAndFeel (dingsLookAndFeel.get());
    bypass->setLookAndFeel (dingsLookAndFeel.get());

    // Calls resized() at once, and that dereferences the children, so they must all exist by now.
    setSize (initialWidth, initialHeight);

    // Bypass latches on and off with each click, while savePreset keeps the plain momentary
    // behaviour.
    bypass->setClickingTogglesState (true);
}

PluginMainUI::~PluginMainUI()
{
    // Children go in creation order, all before the look-and-feels they draw with.
    waveVizPlaceholder.reset();
    savePreset.reset();
    bypass.reset();
    velmorLogo.reset();
    presetSelect.reset();
    pluginLogo.reset();
    bandPanel.reset();
    presetIncDec.reset();
    versionLabel.reset();
    waveformZoom.reset();
    zoomLabel.reset();

    // Needs the object still alive, so it comes before the reset; it also comes after the
    // children, which may draw with the default.
    DefaultLookAndFeel::release (*euroLookAndFeel);
    dingsLookAndFeel.reset();
    euroLookAndFeel.reset();
}

//==============================================================================
void PluginMainUI::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto cx = w / 2;

    fillVertically (g, cx, headerTop, 0, headerBottom, headerHeight);
    g.fillRect (0, 0, w, headerHeight);

    fillVertically (g, cx, outlineTop, 0, outlineBottom, outlineFadeHeight);
    g.drawRect (0, 0, w, headerHeight, 1);

    // Starts at the lower edge of the header, y = 60, and ends at y = 70. Children are painted
    // after this, so whatever fills that area covers the shadow.
    fillVertically (g, cx, shadowTop, headerHeight, shadowBottom, headerHeight + shadowHeight);
    g.fillRect (0, headerHeight, w, shadowHeight);
}

void PluginMainUI::resized()
{
    // The logo, product name and version stay at the left; everything else in the
    // header keeps its distance from the right edge.
    const auto w = getWidth();
    const auto h = getHeight();

    waveVizPlaceholder->setBounds (0, headerHeight, w, h - headerHeight);
    // At the initial width of 700 the right-hand group runs from the preset box at 350 to 570,
    // through the step buttons at 575 to 610 and save at 620 to 650, to bypass at 660 to 690.
    // Changing one offset means checking its neighbours.
    savePreset->setBounds (w - 80, 14, 30, 30);
    bypass->setBounds (w - 40, 14, 30, 30);
    velmorLogo->setBounds (10, 12, 201, 35);
    presetSelect->setBounds (w - 350, 14, 220, 30);
    // Leaves 10 pixels free below the strip: at a height of 400 it spans 250 to 390.
    bandPanel->setBounds (0, h - 150, w, 140);
    presetIncDec->setBounds (w - 125, 17, 35, 25);
    versionLabel->setBounds (229, 37, 70, 10);
    // Shares its centre with the label above it: at width 700 both are centred on x = 640.
    waveformZoom->setBounds (w - 110, 80, 100, 18);
    zoomLabel->setBounds (w - 101, 65, 82, 15);
}

// Button::Listener declares this pure virtual, so the panel needs a body to be constructible; the
// same holds for the two callbacks below.
void PluginMainUI::buttonClicked (juce::Button*) {}

void PluginMainUI::comboBoxChanged (juce::ComboBox*) {}

void PluginMainUI::sliderValueChanged (juce::Slider*) {}
