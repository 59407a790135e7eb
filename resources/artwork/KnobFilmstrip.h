#pragma once

#include <juce_graphics/juce_graphics.h>

/** A vertical strip of numFrames square knob pictures of frameSize pixels, minimum
    at the top: a dark round knob on a transparent ground whose violet glowing
    pointer turns clockwise from lower left through the top to lower right. */
juce::Image drawKnobFilmstrip (int frameSize, int numFrames);
