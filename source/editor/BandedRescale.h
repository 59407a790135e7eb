#pragma once

#include <juce_graphics/juce_graphics.h>

/** juce::Image::rescaled, drawn by several threads at once.

    Each thread draws the same transformed image as juce::Image::rescaled does, clipped to
    its own horizontal band of the result, so the pixels are the framework's exactly; a
    large image (the knob filmstrip) is then ready in a fraction of the time. */
namespace BandedRescale
{
    /** What source.rescaled (width, height, quality) returns. Blocks until every band is
        drawn. An image without alpha is rescaled by the framework alone. */
    juce::Image rescaled (const juce::Image& source, int width, int height, juce::Graphics::ResamplingQuality quality);

    /** The same, with a given number of bands (one thread each; 1 draws on the caller's thread). */
    juce::Image rescaled (const juce::Image& source, int width, int height, juce::Graphics::ResamplingQuality quality,
                          int bands);
}
