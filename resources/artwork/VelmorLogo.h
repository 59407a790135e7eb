#pragma once

#include <juce_graphics/juce_graphics.h>

/** Width and height of the maker's logo. */
constexpr int logoWidth = 1200;
constexpr int logoHeight = 181;

/** The maker's logo on a transparent ground: a violet knob-like mark and the word
    VELMOR set from the outlines of the given typeface. */
juce::Image drawVelmorLogo (juce::Typeface::Ptr lettering);
