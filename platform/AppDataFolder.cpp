/*
 * Finds the user's application-data path, through the shell on Windows and through JUCE elsewhere,
 * a choice made at compile time.
 */
#include "AppDataFolder.h"

#if JUCE_WINDOWS
 #include <windows.h>
 #include <shlobj.h>
#endif

juce::String AppDataFolder::getPath()
{
   #if JUCE_WINDOWS
    WCHAR path[MAX_PATH + 1] = {};

    if (SHGetSpecialFolderPathW (nullptr, path, CSIDL_APPDATA, FALSE))
        return juce::String (path);

    return {};
   #else
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getFullPathName();
   #endif
}
