#pragma once

#include <juce_graphics/juce_graphics.h>

/** Colours shared by the generated artwork; they match the plug-in's colour table. */
namespace Palette
{
const juce::Colour panelDark { 0xff2d2c35 };
const juce::Colour panelDeep { 0xff121215 };
const juce::Colour violetCore { 0xffd9c8ff };
const juce::Colour violet { 0xff9d74ff };
const juce::Colour violetDeep { 0xff5b34d6 };
const juce::Colour lettering { 0xffdedcd4 };
} // namespace Palette
