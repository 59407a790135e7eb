/*
 * Draws a text button's characters in an icon font, sized from the button's height and fitted
 * between small indents. drawButtonText takes its font from getTextButtonFont, so the drawn size
 * and the cap on the side indents rest on the same height. That call also resizes the one
 * symbolFont member, so the height is set again for each button drawn.
 */
#include "lookandfeel/LookAndFeel_VlmDings.h"

#include "lookandfeel/EmbeddedFonts.h"

namespace
{
constexpr float defaultFontScale = 0.9f;
constexpr int maxYIndent = 4;
constexpr int cornerDivisor = 8;            // corner size: the smaller side over this
constexpr int connectedCornerDivisor = 4;   // share of the corner an indent takes on a connected side
constexpr int openCornerDivisor = 2;        // ... and on a free side
constexpr int minIndent = 2;
constexpr int maxLines = 2;
constexpr float disabledAlpha = 0.5f;

// Integer division: a 24 x 24 button has a corner size of 3, so a free side gets 2 + 3 / 2 = 3 and
// a connected side 2 + 3 / 4 = 2.
int sideIndent (int fontHeight, int cornerSize, bool connected)
{
    return juce::jmin (fontHeight, minIndent + cornerSize / (connected ? connectedCornerDivisor : openCornerDivisor));
}
} // namespace

LookAndFeel_VlmDings::LookAndFeel_VlmDings()
    : fontScale (defaultFontScale),
      symbolFont (EmbeddedFonts::vlmHackDings())
{
}

LookAndFeel_VlmDings::~LookAndFeel_VlmDings() = default;

juce::Font LookAndFeel_VlmDings::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // The cap takes over above a button height of 20: 16 gives 14.4, while 30 would give 27 and
    // gets 18.
    symbolFont.setHeight (juce::jmin ((float) buttonHeight * fontScale, maxSymbolHeight));
    return symbolFont;
}

void LookAndFeel_VlmDings::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto font = getTextButtonFont (button, button.getHeight());
    g.setFont (font);
    g.setColour (button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                            : juce::TextButton::textColourOffId)
                     .withMultipliedAlpha (button.isEnabled() ? 1.0f : disabledAlpha));

    // The cap of 4 holds from a height of 8 (3.6 rounds to 4); a height of 6 gives 3.
    const int yIndent = juce::jmin (maxYIndent, button.proportionOfHeight (fontScale * 0.5f));
    const int cornerSize = juce::jmin (button.getHeight(), button.getWidth()) / cornerDivisor;
    const int fontHeight = juce::roundToInt (font.getHeight());
    const int leftIndent = sideIndent (fontHeight, cornerSize, button.isConnectedOnLeft());
    const int rightIndent = sideIndent (fontHeight, cornerSize, button.isConnectedOnRight());
    const int textWidth = button.getWidth() - leftIndent - rightIndent;

    if (textWidth > 0)
        g.drawFittedText (button.getButtonText(),
                          leftIndent, yIndent, textWidth, button.getHeight() - yIndent * 2,
                          juce::Justification::centred, maxLines);
}
