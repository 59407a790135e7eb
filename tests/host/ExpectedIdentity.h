#pragma once

#include <array>

/** What a host must see of the plug-in, whichever format loads it. */
namespace Expected
{
    struct Parameter
    {
        const char* name;
        const char* label;
        float defaultValue; // normalised
    };

    inline constexpr const char* name = "Tarvo Naught";
    inline constexpr const char* vendor = "Velmor";
    inline constexpr const char* version = "3.5.2";
    inline constexpr int versionCode = 0x30502;
    inline constexpr int uniqueId = ('T' << 24) | ('R' << 16) | ('V' << 8) | 'N';

    /** The VST3 audio component's class id, derived from the VST2 id and the name so the
        VST3 module can stand in for the VST2 module in a host's projects: the text
        "VSTTRVNtarvo nau". On Windows it is a COM GUID, whose first three fields (4, 2 and
        2 bytes) lie in memory in little-endian order; the GUID is the same. */
   #ifdef _WIN32
    inline constexpr char componentClassId[16] = { 'T', 'T', 'S', 'V', 'V', 'R', 't', 'N',
                                                   'a', 'r', 'v', 'o', ' ', 'n', 'a', 'u' };
   #else
    inline constexpr char componentClassId[16] = { 'V', 'S', 'T', 'T', 'R', 'V', 'N', 't',
                                                   'a', 'r', 'v', 'o', ' ', 'n', 'a', 'u' };
   #endif

    inline constexpr std::array<Parameter, 11> parameters { {
        { "inGain", "Input Gain dB", 0.5f },
        { "outGain", "Output Gain dB", 0.5f },
        { "soften", "Soften %", 0.0f },
        { "clipGuard", "Clip Guard Enabled", 1.0f },
        { "gainLink", "Gain Link Enabled", 0.0f },
        { "pluginEnabled", "Plugin Enabled", 1.0f },
        { "delta", "Delta Enabled", 0.0f },
        { "visualizerZoom", "Visualizer Zoom", 0.5f },
        { "displayEnabled", "Display Enabled", 1.0f },
        { "masterPresetLoaded", "Is Preset Loaded", 0.0f },
        { "masterPresetModified", "Is Preset Modified", 0.0f },
    } };
}
