/*
 * Finds, orders, names, reads and writes preset files. Listing gathers matching files recursively
 * and sorts them with the same comparison that callers can use themselves. Reading and writing
 * pass straight through to the stored-input reader and the XML element.
 */
#include "editor/PresetFiles.h"

#include "processor/StoredInput.h"

#include <algorithm>

namespace
{
    // The separator affects the order: '/' sorts before '1' but '\' sorts after it, so files in
    // "A1" come before those in "A" on every platform.
    juce::String windowsStylePath (const juce::File& file)
    {
        return file.getFullPathName().replaceCharacter ('/', '\\');
    }
}

juce::Array<juce::File> PresetFiles::findAll (const juce::File& folder)
{
    juce::Array<juce::File> found;

    if (! folder.isDirectory())
        return found;

    // Symbolic links are followed, but never round a loop.
    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, juce::String ("*.") + extension,
                                                            juce::File::findFiles,
                                                            juce::File::FollowSymlinks::noCycles))
        found.add (entry.getFile());

    // Directory iteration promises no particular order.
    std::sort (found.begin(), found.end(), sortsBefore);
    return found;
}

bool PresetFiles::sortsBefore (const juce::File& a, const juce::File& b)
{
    const auto pathA = windowsStylePath (a);
    const auto pathB = windowsStylePath (b);

    if (const auto order = pathA.compareIgnoreCase (pathB); order != 0)
        return order < 0;

    return pathA.compare (pathB) < 0; // names differing only in case: a fixed order
}

juce::File PresetFiles::fileNamed (const juce::File& folder, const juce::String& name)
{
    if (! folder.isDirectory())
        return {};

    // A name such as "../x" or "sub/x" resolves to a file with another parent and gives File().
    // The file itself need not exist, so new presets can be named this way.
    const auto file = folder.getChildFile (name + "." + extension);
    return file.getParentDirectory() == folder ? file : juce::File();
}

std::unique_ptr<juce::XmlElement> PresetFiles::read (const juce::File& file)
{
    return StoredInput::readXmlFile (file);
}

bool PresetFiles::write (const juce::XmlElement& element, const juce::File& file)
{
    return element.writeTo (file);
}
