/*
 * Checks the images and fonts built into the binary by decoding or loading them and measuring the
 * result. The knob strip is judged by where its violet pointer lies in three frames, the toggles
 * by the colour at their centre and the logo by its size and alpha channel. The fonts are judged
 * by name, and two icon glyphs by their outlines' place in the text line.
 */
#include "lookandfeel/EmbeddedFonts.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

namespace
{
constexpr int knobFrames = 65;

// The image format is recognised from the data itself. Unrecognised data gives a null image, so
// the tests assert isValid before they measure anything.
juce::Image decode (const char* data, int size)
{
    return juce::ImageFileFormat::loadFrom (data, (size_t) size);
}

/** Where the pointer's violet lies in a frame, from the frame's centre (y down). */
juce::Point<float> violetCentroid (const juce::Image& strip, int frame)
{
    const int size = strip.getWidth();
    juce::Point<float> sum;
    int count = 0;

    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // Frames are stacked downwards and are as high as the strip is wide: with a width of
            // 194, frame 32 starts at row 6208.
            const auto p = strip.getPixelAt (x, frame * size + y);

            // Counts nearly opaque pixels whose blue clearly exceeds their green. Greys have about
            // equal channels and drop out, as do the faint pixels of soft edges.
            if (p.getAlpha() > 200 && p.getBlue() > p.getGreen() + 80)
            {
                sum += { (float) x - (float) size / 2.0f, (float) y - (float) size / 2.0f };
                ++count;
            }
        }

    // With no violet at all the centroid is the frame's centre, which fails the expectations for
    // the first, middle and last frame alike.
    return count > 0 ? sum / (float) count : juce::Point<float>();
}

juce::Path glyphOutline (const juce::Font& font, const juce::String& character)
{
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    font.getGlyphPositions (character, glyphs, offsets);
    juce::Path outline;

    // A font that yields no glyph leaves the path empty, which the caller's isEmpty assertions
    // catch.
    if (! glyphs.isEmpty())
        font.getTypefacePtr()->getOutlineForGlyph (glyphs.getFirst(), outline);

    return outline;
}
} // namespace

TEST (EmbeddedResources, KnobFilmstripHasSixtyFiveSquareFramesTurningClockwise)
{
    const auto strip = decode (BinaryData::knob_filmstrip_png, BinaryData::knob_filmstrip_pngSize);
    ASSERT_TRUE (strip.isValid());
    // 65 frames of 194 rows make 12610 rows. The centroid helper relies on this ratio, hence an
    // assertion that ends the test.
    ASSERT_EQ (strip.getHeight(), strip.getWidth() * knobFrames);
    EXPECT_EQ (strip.getWidth(), 194);

    // Transparent ground, dark knob.
    const int size = strip.getWidth();
    EXPECT_EQ (strip.getPixelAt (0, 0).getAlpha(), 0);
    const auto middle = strip.getPixelAt (size / 2, size / 2);
    EXPECT_EQ (middle.getAlpha(), 255);
    EXPECT_LT (middle.getBrightness(), 0.3f);

    // Minimum lower left, middle at the top, maximum lower right.
    const auto first = violetCentroid (strip, 0);
    // Frame 32 of 0 to 64, with 32 frames on either side, so the pointer must stand upright within
    // one pixel.
    const auto centre = violetCentroid (strip, knobFrames / 2);
    const auto last = violetCentroid (strip, knobFrames - 1);
    EXPECT_LT (first.x, -10.0f);
    EXPECT_GT (first.y, 10.0f);
    EXPECT_NEAR (centre.x, 0.0f, 1.0f);
    EXPECT_LT (centre.y, -20.0f);
    EXPECT_GT (last.x, 10.0f);
    EXPECT_GT (last.y, 10.0f);
}

TEST (EmbeddedResources, ToggleImagesAreGreyOffAndYellowOn)
{
    const auto off = decode (BinaryData::button_small_off_png, BinaryData::button_small_off_pngSize);
    const auto on = decode (BinaryData::button_small_on_png, BinaryData::button_small_on_pngSize);
    ASSERT_TRUE (off.isValid() && on.isValid());
    EXPECT_EQ (off.getBounds(), juce::Rectangle<int> (0, 0, 18, 18));
    EXPECT_EQ (on.getBounds(), juce::Rectangle<int> (0, 0, 18, 18));

    const auto offFace = off.getPixelAt (9, 9);
    const auto onFace = on.getPixelAt (9, 9);
    EXPECT_LT (offFace.getSaturation(), 0.15f);
    EXPECT_GT (onFace.getSaturation(), 0.3f);
    // Yellow is strong in red and weak in blue; this margin rules out a face that is saturated in
    // a blue tone.
    EXPECT_GT (onFace.getRed(), onFace.getBlue() + 60);
    EXPECT_GT (onFace.getBrightness(), offFace.getBrightness());
}

TEST (EmbeddedResources, LogoIs1200By181)
{
    const auto logo = decode (BinaryData::velmorLogo_png, BinaryData::velmorLogo_pngSize);
    ASSERT_TRUE (logo.isValid());
    EXPECT_EQ (logo.getBounds(), juce::Rectangle<int> (0, 0, 1200, 181));
    EXPECT_TRUE (logo.hasAlphaChannel());
}

TEST (EmbeddedResources, FontsCarryTheirNames)
{
    const auto oxanium = EmbeddedFonts::sharedOxaniumMedium();
    EXPECT_TRUE (oxanium->getName().contains ("Oxanium"));

    // The typeface pointer is reference counted, so it outlives the temporary font it came from.
    const auto inconsolata = EmbeddedFonts::inconsolataBold (20.0f).getTypefacePtr();
    EXPECT_EQ (inconsolata->getName(), "Inconsolata");
    EXPECT_EQ (inconsolata->getStyle(), "Bold");

    const auto icons = EmbeddedFonts::vlmHackDings();
    EXPECT_EQ (icons.getTypefacePtr()->getName(), "VlmHackDings");
    EXPECT_EQ (icons.getTypefacePtr()->getStyle(), "Regular");
}

TEST (EmbeddedResources, IconFontDrawsSaveAndBypassInsideItsLine)
{
    const auto icons = EmbeddedFonts::vlmHackDings();
    const auto save = glyphOutline (icons, "1");
    const auto bypass = glyphOutline (icons, "3");
    ASSERT_FALSE (save.isEmpty());
    ASSERT_FALSE (bypass.isEmpty());
    EXPECT_NE (save.getBounds(), bypass.getBounds());

    // Outlines are in units of the font height, baseline at 0: both icons lie within
    // the line's ascent and descent, so centred text centres them.
    const auto ascent = icons.getTypefacePtr()->getAscent();
    const auto descent = icons.getTypefacePtr()->getDescent();

    for (const auto& outline : { save, bypass })
    {
        const auto bounds = outline.getBounds();
        EXPECT_GE (bounds.getY(), -ascent);
        EXPECT_LE (bounds.getBottom(), descent);
        // The middle of the line lies halfway between -ascent and descent: an ascent of 0.8 and a
        // descent of 0.2 would put it at -0.3.
        EXPECT_NEAR (bounds.getCentreY(), (descent - ascent) / 2.0f, 0.02f);
    }
}
