#pragma once

#include "processor/Tarvo3AudioProcessor.h"

#include <cstddef>
#include <cstdint>

/** The one processor a fuzzing process works on. Creating a processor per input would
    cost more than the input itself, so each input starts from the same processor with
    its parameters put back to their defaults. The processor lives on a temporary home,
    so nothing reaches the real user folders. */
namespace FuzzedProcessor
{
    /** The processor, with every parameter at its default and no preset name. */
    Tarvo3AudioProcessor& forNextInput();

    /** Aborts, naming the parameter, when one has left its range. */
    void checkRanges (Tarvo3AudioProcessor& processor);

    /** Replaces a file with the input, for readers that take their text from disk. */
    void writeInput (const juce::File& file, const uint8_t* data, size_t size);

    /** A file in the temporary home that belongs to no reader. */
    juce::File scratchFile (const char* name);
}
