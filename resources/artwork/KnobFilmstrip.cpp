#include "KnobFilmstrip.h"

#include "GaussianBlur.h"
#include "Palette.h"

namespace
{
// The knob is designed on a 200-unit square and scaled to the frame size.
constexpr float designSize = 200.0f;
constexpr float centre = designSize / 2.0f;
constexpr float bezelRadius = 80.0f;
constexpr float capRadius = 63.0f;
constexpr float capGrooveWidth = 2.5f;
constexpr float shadowOffset = 5.0f;
constexpr float shadowSigma = 6.0f;
constexpr float glowSigma = 6.0f;
constexpr int glowPasses = 3;           // the glow image drawn this many times over
constexpr float glowWiden = 1.25f;      // the glowing shape against the pointer, across
constexpr float glowLengthen = 1.05f;   // ... and along it

// Dark metal lit from above.
const juce::Colour bezelLit { 0xff4a4755 };
const juce::Colour bezelShaded { 0xff131217 };
const juce::Colour bezelEdge { 0xff0a0a0d };
const juce::Colour capGroove { 0xff0d0c10 };
const juce::Colour capLit { 0xff3a3844 };
const juce::Colour capShaded { 0xff1b1a21 };
const juce::Colour shadow = juce::Colours::black.withAlpha (0.7f);
const juce::Colour domeSheen = juce::Colours::white.withAlpha (0.07f);
const juce::Colour rimSheen = juce::Colours::white.withAlpha (0.22f);
const juce::Colour grooveDark = juce::Colours::black.withAlpha (0.45f);
const juce::Colour grooveLit = juce::Colours::white.withAlpha (0.06f);

// Pointer travel, clockwise from straight up.
constexpr float startAngle = -0.75f * juce::MathConstants<float>::pi;
constexpr float endAngle = 0.75f * juce::MathConstants<float>::pi;

// Grip grooves around the bezel.
constexpr int grooveCount = 36;
constexpr float grooveInner = capRadius + 4.0f;
constexpr float grooveOuter = bezelRadius - 3.0f;
constexpr float grooveHighlightOffset = 0.03f;     // radians

// The pointer: a rounded bar reaching out to the cap's rim.
constexpr float pointerInner = 32.0f;
constexpr float pointerOuter = capRadius - 6.0f;
constexpr float pointerWidth = 7.5f;

juce::Rectangle<float> circle (float radius, float dy = 0.0f)
{
    return { centre - radius, centre - radius + dy, 2.0f * radius, 2.0f * radius };
}

juce::Path pointerPath()
{
    juce::Path p;
    p.addRoundedRectangle (centre - pointerWidth / 2.0f, centre - pointerOuter,
                           pointerWidth, pointerOuter - pointerInner, pointerWidth / 2.0f);
    return p;
}

juce::Point<float> onCircle (float radius, float angle)
{
    return juce::Point<float> (centre, centre).getPointOnCircumference (radius, angle);
}

/** A frame's size in pixels and the scale from the design square to it. */
struct FrameScale
{
    int size;
    float scale;

    juce::AffineTransform toFrame() const { return juce::AffineTransform::scale (scale); }
    juce::Image makeLayer() const { return { juce::Image::ARGB, size, size, true, juce::SoftwareImageType() }; }
};

/** The parts that do not turn: shadow, bezel and cap with their light from above. */
juce::Image drawBody (const FrameScale& frame)
{
    auto shadowLayer = frame.makeLayer();
    {
        juce::Graphics g (shadowLayer);
        g.addTransform (frame.toFrame());
        g.setColour (shadow);
        g.fillEllipse (circle (bezelRadius, shadowOffset));
    }
    applyGaussianBlur (shadowLayer, shadowSigma * frame.scale);

    auto body = frame.makeLayer();
    juce::Graphics g (body);
    g.drawImageAt (shadowLayer, 0, 0);
    g.addTransform (frame.toFrame());

    const auto bezel = circle (bezelRadius);
    g.setGradientFill ({ bezelLit, centre, bezel.getY(), bezelShaded, centre, bezel.getBottom(), false });
    g.fillEllipse (bezel);
    g.setColour (bezelEdge);
    g.drawEllipse (bezel.reduced (0.5f), 1.0f);

    // A dark groove between bezel and cap, then the cap, slightly domed.
    g.setColour (capGroove);
    g.fillEllipse (circle (capRadius + capGrooveWidth));

    const auto cap = circle (capRadius);
    g.setGradientFill ({ capLit, centre, cap.getY(), capShaded, centre, cap.getBottom(), false });
    g.fillEllipse (cap);
    g.setGradientFill ({ domeSheen, centre, centre - capRadius * 0.45f,
                         juce::Colours::transparentWhite, centre, centre + capRadius * 0.6f, true });
    g.fillEllipse (cap);
    g.setGradientFill ({ rimSheen, centre, cap.getY(), juce::Colours::transparentWhite, centre, centre, false });
    g.drawEllipse (cap.reduced (0.75f), 1.5f);
    return body;
}

/** The pointer's glow with the pointer straight up. */
juce::Image drawPointerGlow (const FrameScale& frame)
{
    auto glow = frame.makeLayer();
    {
        juce::Graphics g (glow);
        g.addTransform (frame.toFrame());
        g.setColour (Palette::violet);
        g.fillPath (pointerPath(), juce::AffineTransform::scale (glowWiden, glowLengthen, centre, centre - pointerOuter));
    }
    applyGaussianBlur (glow, glowSigma * frame.scale);
    return glow;
}

void drawGrooves (juce::Graphics& g, float angle)
{
    for (int i = 0; i < grooveCount; ++i)
    {
        const auto a = angle + juce::MathConstants<float>::twoPi * (float) i / (float) grooveCount;
        g.setColour (grooveDark);
        g.drawLine ({ onCircle (grooveInner, a), onCircle (grooveOuter, a) }, 1.6f);

        // Each groove catches a little light on its clockwise edge.
        g.setColour (grooveLit);
        g.drawLine ({ onCircle (grooveInner, a + grooveHighlightOffset), onCircle (grooveOuter, a + grooveHighlightOffset) }, 1.0f);
    }
}

void drawPointer (juce::Graphics& g, const juce::Image& glow, float angle, const FrameScale& frame)
{
    const auto toFrame = frame.toFrame();
    const auto turn = juce::AffineTransform::rotation (angle, centre, centre);

    // The glow was drawn straight up and is turned as an image.
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    const auto glowTurn = toFrame.inverted().followedBy (turn).followedBy (toFrame);

    for (int i = 0; i < glowPasses; ++i)
        g.drawImageTransformed (glow, glowTurn);

    g.addTransform (toFrame);
    g.addTransform (turn);
    g.setGradientFill ({ Palette::violetCore, centre, centre - pointerOuter,
                         Palette::violet, centre, centre - pointerInner, false });
    g.fillPath (pointerPath());
}
} // namespace

juce::Image drawKnobFilmstrip (int frameSize, int numFrames)
{
    const FrameScale frame { frameSize, (float) frameSize / designSize };
    const auto body = drawBody (frame);
    const auto glow = drawPointerGlow (frame);

    juce::Image strip (juce::Image::ARGB, frameSize, frameSize * numFrames, true, juce::SoftwareImageType());
    juce::Graphics g (strip);

    for (int i = 0; i < numFrames; ++i)
    {
        const auto proportion = numFrames > 1 ? (float) i / (float) (numFrames - 1) : 0.0f;
        const auto angle = startAngle + proportion * (endAngle - startAngle);

        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (0, i * frameSize, frameSize, frameSize);
        g.setOrigin (0, i * frameSize);
        g.drawImageAt (body, 0, 0);

        {
            juce::Graphics::ScopedSaveState grooveState (g);
            g.addTransform (frame.toFrame());
            drawGrooves (g, angle);
        }

        drawPointer (g, glow, angle, frame);
    }

    return strip;
}
