/*
 * Scans a VST3 module and creates its plug-in class only when the scan finds exactly one, so a
 * module with two classes yields an error, not an arbitrary pick.
 */
#include "Vst3Loading.h"

std::unique_ptr<juce::AudioPluginInstance> loadVst3Instance (const juce::String& path, double sampleRate,
                                                             int blockSize, juce::String& error)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, path);
    if (types.size() != 1)
    {
        error = "found " + juce::String (types.size()) + " plug-in types in " + path;
        return {};
    }
    return format.createInstanceFromDescription (*types[0], sampleRate, blockSize, error);
}
