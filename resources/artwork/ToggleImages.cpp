/*
 * Paints one small button from the outside in: dark frame, body, face, an optional halo and a top
 * highlight. Both states run through the same steps and differ only in their colour record, so
 * their shapes line up exactly when one image replaces the other.
 */
#include "ToggleImages.h"

#include "Palette.h"

namespace
{
constexpr int size = 18;
constexpr float frameCorner = 3.5f;
constexpr float bodyInset = 1.5f;
constexpr float bodyCorner = 2.5f;
constexpr float faceInset = 4.0f;
constexpr float faceCorner = 1.5f;

struct ToggleColours
{
    // Each pair runs from the top edge to the bottom edge of its own rectangle.
    juce::Colour bodyTop, bodyBottom, faceTop, faceBottom;
    float highlightAlpha;
    float haloAlpha;
};

// A halo alpha of zero skips the halo step altogether.
const ToggleColours unlit { juce::Colour (0xff605e68), juce::Colour (0xff393840),
                            juce::Colour (0xff44424b), juce::Colour (0xff53515a), 0.22f, 0.0f };
const ToggleColours lit { juce::Colour (0xffffd466), juce::Colour (0xffd98a16),
                          juce::Colour (0xffffe590), juce::Colour (0xfff7b932), 0.55f, 0.3f };
} // namespace

juce::Image drawToggleImage (bool isLit)
{
    const auto& colours = isLit ? lit : unlit;
    juce::Image image (juce::Image::ARGB, size, size, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    const juce::Rectangle<float> bounds (0.0f, 0.0f, (float) size, (float) size);

    g.setColour (Palette::panelDeep);
    g.fillRoundedRectangle (bounds.reduced (0.5f), frameCorner);

    // The insets leave a body 15 pixels square and a face 10 pixels square, both centred.
    const auto body = bounds.reduced (bodyInset);
    g.setGradientFill ({ colours.bodyTop, 0.0f, body.getY(), colours.bodyBottom, 0.0f, body.getBottom(), false });
    g.fillRoundedRectangle (body, bodyCorner);

    // The face is slightly dished: darker at the top, lighter below.
    const auto face = bounds.reduced (faceInset);
    g.setGradientFill ({ colours.faceTop, 0.0f, face.getY(), colours.faceBottom, 0.0f, face.getBottom(), false });
    g.fillRoundedRectangle (face, faceCorner);

    if (colours.haloAlpha > 0.0f)
    {
        // The radial gradient ends at the face's top edge, a radius of 5 pixels, so the face's
        // corners get no halo.
        g.setGradientFill ({ juce::Colour (0xfffff6d0).withAlpha (colours.haloAlpha), bounds.getCentreX(), bounds.getCentreY(),
                             juce::Colours::transparentWhite, bounds.getCentreX(), face.getY(), true });
        g.fillRoundedRectangle (face, faceCorner);
    }

    g.setColour (juce::Colours::white.withAlpha (colours.highlightAlpha));
    // Leaving out the rounded corners gives a line from x 4 to 14. It starts at y 1.5, so it
    // covers half of two pixel rows and looks softer than its alpha.
    g.fillRect (juce::Rectangle<float> (body.getX() + bodyCorner, body.getY(), body.getWidth() - 2.0f * bodyCorner, 1.0f));
    return image;
}
