#pragma once

#include <juce_graphics/juce_graphics.h>

/** The gain-link toggle: an 18 x 18 square button, unlit grey or lit warm yellow. */
juce::Image drawToggleImage (bool lit);
