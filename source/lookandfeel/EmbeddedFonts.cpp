#include "lookandfeel/EmbeddedFonts.h"

#include <BinaryData.h>

namespace EmbeddedFonts
{
namespace
{
juce::Typeface::Ptr makeTypeface (const char* data, int size)
{
    return juce::Typeface::createSystemTypefaceFor (data, static_cast<size_t> (size));
}
} // namespace

juce::Typeface::Ptr sharedOxaniumMedium()
{
    // A function-local static: its initialisation runs once even when threads race
    // to it, and its reference is dropped at module unload.
    static const juce::Typeface::Ptr typeface = makeTypeface (BinaryData::OxaniumMedium_ttf,
                                                              BinaryData::OxaniumMedium_ttfSize);
    return typeface;
}

juce::Font inconsolataBold (float height)
{
    juce::Font font (makeTypeface (BinaryData::InconsolataBold_ttf, BinaryData::InconsolataBold_ttfSize));
    font.setHeight (height);
    return font;
}

juce::Font vlmHackDings()
{
    return juce::Font (makeTypeface (BinaryData::VlmHackDings_ttf, BinaryData::VlmHackDings_ttfSize));
}
} // namespace EmbeddedFonts
