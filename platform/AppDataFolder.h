#pragma once

#include <juce_core/juce_core.h>

namespace AppDataFolder
{
    /** The user's roaming application-data folder, without creating it. On Windows the
        shell's CSIDL_APPDATA folder (empty when the shell cannot say), elsewhere JUCE's
        user application-data directory (~/.config on Linux). */
    juce::String getPath();
}
