#include "VelmorLogo.h"

#include "Palette.h"

namespace
{
constexpr float margin = 4.0f;
constexpr float markGap = 46.0f;            // between the mark and the word
constexpr float capHeightShare = 0.66f;     // the word's cap height, of the logo's height
constexpr float wordEndMargin = 150.0f;     // room before the product name beside the logo

const juce::String word ("VELMOR");

/** A violet disc with a light V whose right arm ends in a pointer dot. */
void drawMark (juce::Graphics& g, juce::Rectangle<float> area)
{
    const auto r = area.getWidth() / 2.0f;
    const auto c = area.getCentre();

    g.setGradientFill ({ Palette::violet, c.x, area.getY(), Palette::violetDeep, c.x, area.getBottom(), false });
    g.fillEllipse (area);
    g.setColour (juce::Colours::white.withAlpha (0.18f));
    g.drawEllipse (area.reduced (r * 0.035f), r * 0.04f);

    juce::Path v;
    const auto armTop = c.y - r * 0.46f;
    const auto foot = c.y + r * 0.5f;
    const auto halfSpread = r * 0.52f;
    const auto thickness = r * 0.24f;
    v.startNewSubPath (c.x - halfSpread, armTop);
    v.lineTo (c.x, foot);
    v.lineTo (c.x + halfSpread, armTop);
    g.setColour (Palette::lettering);
    g.strokePath (v, juce::PathStrokeType (thickness, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded));
}

juce::Path lineOutline (const juce::Font& font)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, word, 0.0f, 0.0f);
    juce::Path outline;
    glyphs.createPath (outline);
    return outline;
}

/** The word's outline at the area's height, letter-spaced to span its width. */
juce::Path wordOutline (juce::Typeface::Ptr lettering, juce::Rectangle<float> area)
{
    const juce::Font font (lettering);
    const auto natural = lineOutline (font).getBounds();
    const auto scale = area.getHeight() / natural.getHeight();

    // Extra kerning adds its share of the font height after every letter.
    const auto gaps = (float) (word.length() - 1);
    const auto tracking = (area.getWidth() / scale - natural.getWidth()) / (gaps * font.getHeight());
    auto outline = lineOutline (font.withExtraKerningFactor (tracking));

    const auto bounds = outline.getBounds();
    outline.applyTransform (juce::AffineTransform::translation (-bounds.getX(), -bounds.getY())
                                .scaled (scale)
                                .translated (area.getX(), area.getY()));
    return outline;
}
} // namespace

juce::Image drawVelmorLogo (juce::Typeface::Ptr lettering)
{
    juce::Image image (juce::Image::ARGB, logoWidth, logoHeight, true, juce::SoftwareImageType());
    juce::Graphics g (image);

    const auto height = (float) logoHeight;
    const juce::Rectangle<float> mark (margin, margin, height - 2.0f * margin, height - 2.0f * margin);
    drawMark (g, mark);

    const auto capHeight = height * capHeightShare;
    const juce::Rectangle<float> wordArea (mark.getRight() + markGap, (height - capHeight) / 2.0f,
                                           (float) logoWidth - mark.getRight() - markGap - wordEndMargin, capHeight);
    g.setColour (Palette::lettering);
    g.fillPath (wordOutline (lettering, wordArea));
    return image;
}
