#pragma once

#include <juce_core/juce_core.h>

namespace RegularFile
{
    /** Reads a whole file into data, but only a regular file (a symbolic link to one
        counts) of at most maximumSize bytes. Anything else (a FIFO, a device, a folder,
        a larger file) is refused without waiting and without reading more than
        maximumSize + 1 bytes. False, with data empty, when refused or unreadable. */
    bool read (const juce::File& file, size_t maximumSize, juce::MemoryBlock& data);
}
