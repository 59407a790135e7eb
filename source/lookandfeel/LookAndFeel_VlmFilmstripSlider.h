#pragma once

#include "lookandfeel/LookAndFeel_VlmEuro.h"

/** Draws a rotary slider as one frame of a vertical filmstrip (equally high pictures
    of the knob, minimum at the top), at half size from the slider's top-left corner.
    Everything else is LookAndFeel_VlmEuro's.
*/
class LookAndFeel_VlmFilmstripSlider : public LookAndFeel_VlmEuro
{
public:
    /** Frame count until setNumFrames is called. */
    static constexpr int defaultNumFrames = 51;

    explicit LookAndFeel_VlmFilmstripSlider (juce::Image image);
    ~LookAndFeel_VlmFilmstripSlider() override;

    /** Sets how many frames the strip holds; at least 1. The next paint uses it. */
    void setNumFrames (int n);

    /** Draws the frame for the slider's value; only the slider is consulted. */
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height,
                           float sliderPosProportional, float rotaryStartAngle,
                           float rotaryEndAngle, juce::Slider&) override;

private:
    double frameScale;      // drawing scale, both directions
    int numFrames;
    juce::Image filmstrip;  // shares its pixels with the owner's copy

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeel_VlmFilmstripSlider)
};
