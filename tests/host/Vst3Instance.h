#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cstdint>
#include <vector>

/** The built VST3 module as JUCE's VST3 host loads it, and its audio component as a
    host drives it for state. */
namespace Vst3Instance
{
    inline constexpr double defaultSampleRate = 48000.0;
    inline constexpr int defaultBlockSize = 512;

    /** The module's description; an empty one (and a test failure) when it is not found. */
    juce::PluginDescription describe();

    /** A new instance of the module's plug-in; null (and a test failure) when it fails. */
    std::unique_ptr<juce::AudioPluginInstance> load (double sampleRate = defaultSampleRate,
                                                     int blockSize = defaultBlockSize);

    /** The component's state as IComponent::getState writes it, after the parameter
        changes the host has queued reached the plug-in. */
    std::vector<uint8_t> componentState (juce::AudioPluginInstance& instance);

    /** IComponent::setState with the bytes, read in pieces of at most maxBytesPerRead
        when that is above 0; true when the component accepted the state. */
    bool setComponentState (juce::AudioPluginInstance& instance, const std::vector<uint8_t>& state,
                            int maxBytesPerRead = 0);
}
