#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** The preset files of a preset folder, as the preset box lists, loads and saves them.
    Preset files come from outside: reading them refuses what cannot be taken safely. */
namespace PresetFiles
{
    /** The extension every preset file has. */
    inline constexpr const char* extension = "xml";

    /** The preset files in folder and its subfolders at any depth, in the box's order. */
    juce::Array<juce::File> findAll (const juce::File& folder);

    /** The box's order: by path, case ignored, with Windows' separators, so that the
        list reads the same on every platform. */
    bool sortsBefore (const juce::File& a, const juce::File& b);

    /** The file name + ".xml" directly inside folder, or File() when folder is no
        folder or the name would lead anywhere else. */
    juce::File fileNamed (const juce::File& folder, const juce::String& name);

    /** The element a preset file holds; null when the file is missing, no regular file,
        too large, unreadable or no XML (the stored-input reader's rules). The caller
        checks the tag. */
    std::unique_ptr<juce::XmlElement> read (const juce::File& file);

    /** Writes the element as UTF-8 XML with the framework's default header (through a
        temporary file, so a failed write leaves an existing file as it was); false
        when it could not be written. */
    bool write (const juce::XmlElement& element, const juce::File& file);
}
