#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>

/** Points HOME (and so the user's application-data folder) at a fresh temporary
    folder for the lifetime of the object, then restores it and deletes the folder.
    On Windows the shell names the application-data folder and HOME changes nothing:
    there the folder is only a temporary one (the Wine runs use a fresh prefix). */
class TemporaryHome
{
public:
    TemporaryHome()
        : folder (juce::File::createTempFile ("home"))
    {
        folder.createDirectory();
       #if ! JUCE_WINDOWS
        if (const auto* old = std::getenv ("HOME"))
            previous = old;
        setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
       #endif
    }

    ~TemporaryHome()
    {
       #if ! JUCE_WINDOWS
        if (previous.isNotEmpty())
            setenv ("HOME", previous.toRawUTF8(), 1);
        else
            unsetenv ("HOME");
       #endif
        folder.setReadOnly (false, true);
        folder.deleteRecursively();
    }

    const juce::File& get() const noexcept { return folder; }
    juce::File appData() const { return folder.getChildFile (".config"); }

private:
    juce::File folder;
    juce::String previous;

    JUCE_DECLARE_NON_COPYABLE (TemporaryHome)
};
