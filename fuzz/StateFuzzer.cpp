// Host state blocks, as a host hands them to setStateInformation.
#include "FuzzedProcessor.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > (size_t) std::numeric_limits<int>::max())
        return -1;

    auto& processor = FuzzedProcessor::forNextInput();
    processor.setStateInformation (data, (int) size);
    FuzzedProcessor::checkRanges (processor);

    // Whatever was applied, the host gets it back unchanged from the next save.
    juce::MemoryBlock saved;
    processor.getStateInformation (saved);
    const auto element = processor.getStateAsXml (false);
    const auto name = processor.presetName;

    processor.setStateInformation (saved.getData(), (int) saved.getSize());
    if (! processor.getStateAsXml (false).isEquivalentTo (&element, false) || processor.presetName != name)
        std::abort();

    return 0;
}
