#pragma once

#include <array>
#include <cstdint>

/** One entry of LookAndFeel_VlmEuro's colour table. */
struct EuroColour
{
    int colourId;
    std::uint32_t argb;     // 0xAARRGGBB
};

/** Number of colours LookAndFeel_VlmEuro sets. */
constexpr std::size_t euroColourCount = 104;

/** The colours LookAndFeel_VlmEuro sets over LookAndFeel_V3's, in the order it sets them. */
const std::array<EuroColour, euroColourCount>& euroColourTable();
