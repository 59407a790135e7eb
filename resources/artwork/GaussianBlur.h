#pragma once

#include <juce_graphics/juce_graphics.h>

/** Blurs a premultiplied ARGB image in place with a Gaussian of the given sigma
    (pixels); what blurs past the edges is lost. */
void applyGaussianBlur (juce::Image& image, float sigma);
