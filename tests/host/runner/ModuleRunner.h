#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <vector>

/** One plug-in instance of either module, driven the same way whichever format it is:
    parameters by host index, preparation in real-time or offline mode, blocks of
    planar float samples, and the host state (the VST3 host's state or the VST2 chunk). */
class ModuleRunner
{
public:
    enum class Format { vst3, vst2 };

    static std::unique_ptr<ModuleRunner> open (Format format, const juce::String& modulePath);
    virtual ~ModuleRunner() = default;

    virtual bool setStereo (bool stereo) = 0;
    virtual void setParameter (int index, float normalisedValue) = 0;
    virtual void prepare (double sampleRate, int maximumBlockSize, bool offline) = 0;
    virtual int latencySamples() = 0;
    /** Processes channels[ch][0..numSamples) in place. */
    virtual void process (std::vector<std::vector<float>>& channels, int numSamples) = 0;
    virtual juce::MemoryBlock getState() = 0;
    virtual void setState (const juce::MemoryBlock& state) = 0;
};
