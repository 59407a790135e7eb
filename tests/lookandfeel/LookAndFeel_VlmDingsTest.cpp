/*
 * Draws icon buttons through the look-and-feel into transparent images and judges them by their
 * pixels. A small fixture ties a text button to the look and renders its text alone, without the
 * button's background. The tests then read the strongest alpha in the image, or compare the image
 * with a reference drawn by hand.
 */
#include "lookandfeel/LookAndFeel_VlmDings.h"

#include <gtest/gtest.h>

namespace
{
/** An icon button drawn by the look-and-feel into an image of its size. */
struct IconButton
{
    IconButton (int width, int height, const juce::String& text = "1")
    {
        button.setButtonText (text);
        button.setSize (width, height);
        button.setLookAndFeel (&laf);
    }

    // Detaches the button while both members still exist, so that nothing refers to the look when
    // it is destroyed.
    ~IconButton() { button.setLookAndFeel (nullptr); }

    juce::Image drawText()
    {
        // Starts fully transparent, so any alpha found later comes from the text. The software
        // image type keeps the rendering independent of the platform's native images.
        juce::Image image (juce::Image::ARGB, button.getWidth(), button.getHeight(), true, juce::SoftwareImageType());
        juce::Graphics g (image);
        laf.drawButtonText (g, button, false, false);
        return image;
    }

    LookAndFeel_VlmDings laf;
    juce::TextButton button;
};

// On a transparent ground a pixel wholly covered by the glyph has the text colour's alpha, so the
// maximum reveals that alpha, and 0 means nothing was drawn.
int maxAlpha (const juce::Image& image)
{
    int alpha = 0;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            alpha = juce::jmax (alpha, (int) image.getPixelAt (x, y).getAlpha());

    return alpha;
}

// Walks the bounds of the first image only, so both must have the same size.
bool samePixels (const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}
} // namespace

TEST (LookAndFeel_VlmDings, IconFontHeightFollowsTheButtonUpTo18)
{
    // Heights 10 and 20 give nine tenths of the button; 30 would give 27 but is held at 18.
    const struct { int buttonHeight; float fontHeight; } cases[] = { { 10, 9.0f }, { 20, 18.0f }, { 30, 18.0f } };
    IconButton icon (30, 30);

    for (const auto& c : cases)
    {
        const auto font = icon.laf.getTextButtonFont (icon.button, c.buttonHeight);
        EXPECT_FLOAT_EQ (font.getHeight(), c.fontHeight) << "button height " << c.buttonHeight;
        ASSERT_NE (font.getTypefacePtr(), nullptr);
        EXPECT_EQ (font.getTypefacePtr()->getName(), "VlmHackDings");
    }
}

TEST (LookAndFeel_VlmDings, TextIsFittedIntoTheIndentedArea)
{
    // A 30 x 30 button: 18-high font, text area at (3, 4), 24 x 22.
    IconButton icon (30, 30);
    const auto drawn = icon.drawText();
    ASSERT_GT (maxAlpha (drawn), 0);

    // The reference is made on the same kind of image, as an exact pixel match needs the same
    // renderer.
    juce::Image expected (juce::Image::ARGB, 30, 30, true, juce::SoftwareImageType());
    {
        juce::Graphics g (expected);
        g.setFont (icon.laf.getTextButtonFont (icon.button, 30).withHeight (18.0f));
        g.setColour (juce::Colour (0xeeffffff));
        g.drawFittedText ("1", 3, 4, 24, 22, juce::Justification::centred, 2);
    }
    EXPECT_TRUE (samePixels (drawn, expected));
}

TEST (LookAndFeel_VlmDings, ColourFollowsToggleStateAndEnablement)
{
    IconButton icon (30, 30, "3");
    EXPECT_EQ (maxAlpha (icon.drawText()), 0xee);      // text colour off

    icon.button.setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (maxAlpha (icon.drawText()), 0xff);      // text colour on

    icon.button.setEnabled (false);
    // Half of 255 is 127.5, rounded to 0x80.
    EXPECT_EQ (maxAlpha (icon.drawText()), 0x80);      // half of it while disabled

    icon.button.setColour (juce::TextButton::textColourOnId, juce::Colour (0x80ff0000));
    // The colour set on the button itself is used, and its own alpha is halved too: 0x80 becomes
    // 0x40.
    EXPECT_EQ (maxAlpha (icon.drawText()), 0x40);
}

TEST (LookAndFeel_VlmDings, ButtonTooNarrowForItsIndentsDrawsNothing)
{
    // Both buttons are 30 high, so only the width decides whether the icon appears.
    IconButton narrow (4, 30);
    EXPECT_EQ (maxAlpha (narrow.drawText()), 0);

    IconButton wideEnough (8, 30);
    EXPECT_GT (maxAlpha (wideEnough.drawText()), 0);
}
