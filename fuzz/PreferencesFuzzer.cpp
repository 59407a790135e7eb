// Preferences files, read the way the processor reads them at construction: the six
// preferences, then the first oversampler built from them.
#include "FuzzedProcessor.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& processor = FuzzedProcessor::forNextInput();
    FuzzedProcessor::writeInput (processor.preferencesFile, data, size);

    processor.loadPreferences();
    FuzzedProcessor::checkRanges (processor);
    processor.rebuildOversampler();

    return 0;
}
