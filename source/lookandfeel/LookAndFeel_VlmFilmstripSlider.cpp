/*
 * Draws a rotary slider as one frame of a vertical image strip, picked by the slider's position
 * and scaled down from the component's origin. The bounds and angles passed in are ignored, so the
 * image and the scale alone set the drawn size.
 */
#include "lookandfeel/LookAndFeel_VlmFilmstripSlider.h"

#include <cmath>

namespace
{
constexpr double defaultFrameScale = 0.5;
} // namespace

LookAndFeel_VlmFilmstripSlider::LookAndFeel_VlmFilmstripSlider (juce::Image image)
    : frameScale (defaultFrameScale),
      numFrames (defaultNumFrames),
      filmstrip (std::move (image))
{
}

LookAndFeel_VlmFilmstripSlider::~LookAndFeel_VlmFilmstripSlider() = default;

void LookAndFeel_VlmFilmstripSlider::setNumFrames (int n)
{
    // Must be at least 1, since drawing divides the strip's height by it.
    numFrames = n;
}

void LookAndFeel_VlmFilmstripSlider::drawRotarySlider (juce::Graphics& g, int, int, int, int,
                                                       float, float, float, juce::Slider& slider)
{
    const int imageWidth = filmstrip.getWidth();
    const int imageHeight = filmstrip.getHeight();

    // Rounded up, so only the very minimum shows the first frame.
    const auto proportion = (float) slider.valueToProportionOfLength (slider.getValue());
    // With 5 frames, a proportion of 0.3 gives 1.2 and so frame 2; 1.0 gives frame 4, the last.
    const auto frameIndex = (int) std::ceil ((numFrames - 1.0) * proportion);
    const int frameHeight = imageHeight / numFrames;

    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    // The clip shares the strip's pixels; nothing is copied per paint.
    const auto frame = filmstrip.getClippedImage ({ 0, frameIndex * frameHeight, imageWidth, frameHeight });
    g.drawImageTransformed (frame, juce::AffineTransform::scale ((float) frameScale));
}
