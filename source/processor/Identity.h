#pragma once

/** Texts of the plug-in identity that the processor itself writes. */
namespace Identity
{
    inline constexpr const char* pluginName = "Tarvo Naught";
    inline constexpr const char* makerName = "Velmor";
    inline constexpr const char* versionText = "3.5.2";
}
