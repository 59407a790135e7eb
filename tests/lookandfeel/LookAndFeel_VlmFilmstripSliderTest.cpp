/*
 * Checks which frame of a filmstrip the look-and-feel draws for a slider's value, and where and
 * how large it draws it. The strips are generated so that a frame's number is its red value;
 * drawing the knob and reading one pixel therefore tells the frame. The remaining tests look at
 * every pixel, for the drawn area and for the cases in which nothing may appear.
 */
#include "lookandfeel/LookAndFeel_VlmFilmstripSlider.h"

#include <gtest/gtest.h>

namespace
{
constexpr int frameSize = 20;
// Frames of 20 pixels are drawn at half size, so the knob covers 10 x 10.
constexpr int drawnSize = frameSize / 2;

/** A strip whose frame i is filled opaque with red = i, so a drawn pixel names its frame. */
juce::Image numberedStrip (int frames)
{
    juce::Image strip (juce::Image::ARGB, frameSize, frameSize * frames, true, juce::SoftwareImageType());
    juce::Graphics g (strip);

    for (int i = 0; i < frames; ++i)
    {
        // Red is a single byte, so frame numbers stay distinct up to 255; the longest strip here
        // has 65 frames.
        g.setColour (juce::Colour ((juce::uint8) i, 0x80, 0x40));
        g.fillRect (0, i * frameSize, frameSize, frameSize);
    }

    return strip;
}

/** Draws the knob as the slider would; position, size and angles are nonsense on purpose. */
juce::Image drawKnob (LookAndFeel_VlmFilmstripSlider& laf, juce::Slider& slider)
{
    juce::Image image (juce::Image::ARGB, 2 * frameSize, 2 * frameSize, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    // The position 0.9 disagrees with the sliders' values, so a look that used it, or the
    // rectangle's offset of (7, 9), would fail the tests.
    laf.drawRotarySlider (g, 7, 9, 31, 33, 0.9f, 1.0f, 2.0f, slider);
    return image;
}

int frameDrawn (LookAndFeel_VlmFilmstripSlider& laf, juce::Slider& slider)
{
    // Pixel (5, 5) is the middle of the drawn knob, away from the edges where scaling could mix in
    // a neighbouring frame.
    return drawKnob (laf, slider).getPixelAt (drawnSize / 2, drawnSize / 2).getRed();
}

struct FrameCase
{
    double minimum, maximum, interval, skew;
    double value;
    int frame;
};
} // namespace

TEST (LookAndFeel_VlmFilmstripSlider, ValueChoosesTheFrame)
{
    // The expected frames equal the value's proportion of the range times 64, rounded up: 0.1 of
    // 100 gives 0.064 and so frame 1, 99.9 gives 63.936 and so frame 64. With a skew of 0.5, 25 of
    // 100 has the proportion 0.25 to the power 0.5, which is 0.5, hence frame 32.
    const FrameCase cases[] = {
        { 0.0, 100.0, 0.1, 1.0, 0.0, 0 },       // only the minimum shows frame 0
        { 0.0, 100.0, 0.1, 1.0, 0.1, 1 },       // one step above it shows frame 1
        { 0.0, 100.0, 0.1, 1.0, 50.0, 32 },
        { 0.0, 100.0, 0.1, 1.0, 99.9, 64 },
        { 0.0, 100.0, 0.1, 1.0, 100.0, 64 },
        { -30.0, 30.0, 0.01, 1.0, -30.0, 0 },
        { -30.0, 30.0, 0.01, 1.0, 30.0, 64 },
        { 0.0, 100.0, 0.0, 0.5, 25.0, 32 },     // the slider's skew counts
    };

    LookAndFeel_VlmFilmstripSlider laf (numberedStrip (65));
    laf.setNumFrames (65);

    for (const auto& c : cases)
    {
        juce::Slider slider (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
        slider.setRange (c.minimum, c.maximum, c.interval);
        slider.setSkewFactor (c.skew);
        // Set after the range, since a slider limits its value to the range it has at that moment.
        slider.setValue (c.value, juce::dontSendNotification);
        EXPECT_EQ (frameDrawn (laf, slider), c.frame) << "value " << c.value;
    }
}

TEST (LookAndFeel_VlmFilmstripSlider, CountsFiftyOneFramesUntilToldOtherwise)
{
    // No call to setNumFrames here: the maximum must reach frame 50, and one half must give frame
    // 25.
    LookAndFeel_VlmFilmstripSlider laf (numberedStrip (51));
    juce::Slider slider (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
    slider.setRange (0.0, 1.0);

    slider.setValue (1.0);
    EXPECT_EQ (frameDrawn (laf, slider), 50);
    slider.setValue (0.5);
    EXPECT_EQ (frameDrawn (laf, slider), 25);
}

TEST (LookAndFeel_VlmFilmstripSlider, DrawsOneFrameAtHalfSizeFromTheTopLeft)
{
    LookAndFeel_VlmFilmstripSlider laf (numberedStrip (65));
    laf.setNumFrames (65);
    juce::Slider slider (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
    // 64 steps for 65 frames, so the value 7 is exactly frame 7.
    slider.setRange (0.0, 64.0, 1.0);
    slider.setValue (7.0);

    const auto image = drawKnob (laf, slider);

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto pixel = image.getPixelAt (x, y);

            // The colour reads as red 0x07 for frame 7, with the strip's fixed green and blue. The
            // other pixels of the 40 x 40 image must stay untouched.
            if (x < drawnSize && y < drawnSize)
                EXPECT_EQ (pixel.getARGB(), 0xff078040u) << x << ", " << y;
            else
                EXPECT_EQ (pixel.getAlpha(), 0) << x << ", " << y;
        }
}

TEST (LookAndFeel_VlmFilmstripSlider, NoImageOrTooManyFramesDrawsNothing)
{
    juce::Slider slider (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
    slider.setRange (0.0, 1.0);
    slider.setValue (1.0);

    LookAndFeel_VlmFilmstripSlider noImage { juce::Image() };
    LookAndFeel_VlmFilmstripSlider shortStrip (numberedStrip (1));
    // Asks for 21 frames in a strip only 20 rows high, which leaves less than one row for each.
    shortStrip.setNumFrames (frameSize + 1);

    for (auto* laf : { &noImage, &shortStrip })
    {
        const auto image = drawKnob (*laf, slider);

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                ASSERT_EQ (image.getPixelAt (x, y).getAlpha(), 0);
    }
}
