#pragma once

#include <juce_graphics/juce_graphics.h>

/** What the two panels draw alike. */
namespace PanelStyle
{
    /** Text colour of the captions ("IN", "LINK", "ZOOM" ...). */
    inline const juce::Colour captionColour { 0xffdedcd4 };

    /** Image buttons show their images unchanged: full opacity, no overlay. */
    inline constexpr float fullOpacity = 1.0f;
    inline const juce::Colour noOverlay { 0x00000000 };

    /** The panels' fonts carry no typeface: the default look-and-feel supplies it. */
    inline juce::Font regularFont (float height)
    {
        return juce::Font (height, juce::Font::plain).withTypefaceStyle ("Regular");
    }
}
