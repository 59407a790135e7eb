#pragma once

#include <juce_graphics/juce_graphics.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

/** The largest difference of one colour component (red, green or blue) between two
    pictures of the same size; the largest possible when their sizes differ. */
inline int largestColourDifference (const juce::Image& a, const juce::Image& b)
{
    EXPECT_EQ (a.getBounds(), b.getBounds());
    if (a.getBounds() != b.getBounds())
        return std::numeric_limits<int>::max();

    int worst = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            worst = juce::jmax (worst, std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()),
                                std::abs (p.getBlue() - q.getBlue()));
        }
    return worst;
}
