// Preset files, read the way the editor loads one from the preset folder.
#include "FuzzedProcessor.h"
#include "processor/StoredInput.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static const auto presetFile = FuzzedProcessor::scratchFile ("preset.xml");

    auto& processor = FuzzedProcessor::forNextInput();
    FuzzedProcessor::writeInput (presetFile, data, size);

    const auto element = StoredInput::readXmlFile (presetFile);
    processor.setStateFromXml (element.get(), true);
    FuzzedProcessor::checkRanges (processor);

    return 0;
}
