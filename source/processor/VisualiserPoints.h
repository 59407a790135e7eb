#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** The points a juce::AudioVisualiserComponent shows, and which of its pixels a change
    of them touches. */
namespace VisualiserPoints
{
    /** One channel as the component paints it: its area and its points, oldest first. */
    struct Channel
    {
        juce::Rectangle<float> area;
        std::vector<juce::Range<float>> levels;

        bool operator== (const Channel& other) const { return area == other.area && levels == other.levels; }
        bool operator!= (const Channel& other) const { return ! operator== (other); }
    };

    /** The area of a component of the given bounds whose pixels differ between the two
        sets of channels: the columns around every point that changed when only levels
        differ (with the narrow gaps between them, which cost less to paint than to
        clip around), the whole component else. */
    juce::RectangleList<int> changedArea (const std::vector<Channel>& before, const std::vector<Channel>& after,
                                          juce::Rectangle<int> bounds);
}
