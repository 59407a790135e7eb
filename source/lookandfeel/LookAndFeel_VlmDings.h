#pragma once

#include "lookandfeel/LookAndFeel_VlmEuro.h"

/** Draws a text button's single-character text in the icon font, so that the
    character shows as an icon ("1" save, "3" bypass). Everything else is
    LookAndFeel_VlmEuro's.
*/
class LookAndFeel_VlmDings : public LookAndFeel_VlmEuro
{
public:
    /** Tallest icon, whatever the button's height. */
    static constexpr float maxSymbolHeight = 18.0f;

    LookAndFeel_VlmDings();
    ~LookAndFeel_VlmDings() override;

    /** The icon font at fontScale of the button's height, at most maxSymbolHeight;
        the member keeps the height last set. */
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    /** LookAndFeel_V2's button text with indents sized for an icon: the text is
        fitted centred, and a button too narrow for its indents draws nothing. */
    void drawButtonText (juce::Graphics&, juce::TextButton&,
                         bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    float fontScale;        // button height to icon height; halved, the vertical indent
    juce::Font symbolFont;  // on this instance's own icon typeface

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeel_VlmDings)
};
