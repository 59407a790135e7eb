#pragma once

#include <juce_graphics/juce_graphics.h>

/** Typefaces made from the fonts embedded in the module.

    A font made by name does not find a typeface created from memory on every
    platform, so these hand out typefaces, and fonts made from them.
*/
namespace EmbeddedFonts
{
/** The module's one Oxanium Medium typeface, made on the first call (from any
    thread; concurrent first calls get the same object) and kept until unload. */
juce::Typeface::Ptr sharedOxaniumMedium();

/** A font on a new Inconsolata Bold typeface; the font keeps the typeface alive. */
juce::Font inconsolataBold (float height);

/** A font on a new VlmHackDings (icon font) typeface, at the default height. */
juce::Font vlmHackDings();
} // namespace EmbeddedFonts
