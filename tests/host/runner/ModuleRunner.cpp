/*
 * Puts a VST3 instance and a VST2 module behind one interface, so that a caller can run the same
 * steps on either. ModuleRunner::open loads the module and hands it to the matching adapter, which
 * owns it from then on. Callers choose the layout and prepare before they process. Both adapters
 * leave the processed samples in the caller's channel vectors.
 */
#include "ModuleRunner.h"

#include "Vst2Module.h"
#include "Vst3Loading.h"

namespace
{
    class Vst3Runner final : public ModuleRunner
    {
    public:
        explicit Vst3Runner (std::unique_ptr<juce::AudioPluginInstance> p) : instance (std::move (p)) {}

        // Input and output always get the same layout; false means that the plug-in refused it.
        bool setStereo (bool stereo) override
        {
            const auto set = stereo ? juce::AudioChannelSet::stereo() : juce::AudioChannelSet::mono();
            juce::AudioProcessor::BusesLayout buses;
            buses.inputBuses.add (set);
            buses.outputBuses.add (set);
            return instance->setBusesLayout (buses);
        }

        void setParameter (int index, float value) override
        {
            instance->getParameters()[index]->setValueNotifyingHost (value);
        }

        void prepare (double sampleRate, int maximumBlockSize, bool offline) override
        {
            // The mode is set first so that prepareToPlay already prepares the plug-in for offline
            // or real-time work.
            instance->setNonRealtime (offline);
            instance->prepareToPlay (sampleRate, maximumBlockSize);
            // The client reports a changed latency from its message thread.
            juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        }

        // Meaningful after prepare(), which runs the message loop long enough for a changed
        // latency to arrive.
        int latencySamples() override { return instance->getLatencySamples(); }

        void process (std::vector<std::vector<float>>& channels, int numSamples) override
        {
            std::vector<float*> pointers;
            for (auto& channel : channels)
                pointers.push_back (channel.data());
            // The buffer only refers to the caller's vectors, so processBlock writes straight into
            // them. Each vector must hold at least numSamples values.
            juce::AudioBuffer<float> buffer (pointers.data(), (int) pointers.size(), numSamples);
            juce::MidiBuffer midi;
            instance->processBlock (buffer, midi);
        }

        juce::MemoryBlock getState() override
        {
            juce::MemoryBlock state;
            instance->getStateInformation (state);
            return state;
        }

        void setState (const juce::MemoryBlock& state) override
        {
            instance->setStateInformation (state.getData(), (int) state.getSize());
        }

    private:
        std::unique_ptr<juce::AudioPluginInstance> instance;
    };

    class Vst2Runner final : public ModuleRunner
    {
    public:
        explicit Vst2Runner (std::unique_ptr<Vst2Module> m) : module (std::move (m)) {}

        bool setStereo (bool stereo) override { return stereo; } // the VST2 module is stereo only

        void setParameter (int index, float value) override { module->setParameter (index, value); }

        // The offline mode is set on the class, not on this module, so it is not a per-runner
        // setting. It comes before resume() so that the module starts in the right mode.
        void prepare (double sampleRate, int maximumBlockSize, bool offline) override
        {
            Vst2Module::setHostRendersOffline (offline);
            module->setSampleRate ((float) sampleRate);
            module->setBlockSize (maximumBlockSize);
            module->resume();
        }

        int latencySamples() override { return module->initialDelay(); }

        void process (std::vector<std::vector<float>>& channels, int numSamples) override
        {
            // The module takes input and output separately, while the interface works in place.
            // The copy keeps the input intact while channels is overwritten.
            inputs = channels; // keeps its storage from block to block
            module->process (inputs, channels, numSamples);
        }

        juce::MemoryBlock getState() override
        {
            const auto chunk = module->getChunk (false);
            // The memory block copies the bytes, so the result outlives the local chunk.
            return { chunk.data(), chunk.size() };
        }

        void setState (const juce::MemoryBlock& state) override
        {
            const auto* bytes = static_cast<const uint8_t*> (state.getData());
            module->setChunk ({ bytes, bytes + state.getSize() }, false);
        }

    private:
        std::unique_ptr<Vst2Module> module;
        std::vector<std::vector<float>> inputs;
    };

    // JUCE wants a rate and block size when it creates a VST3 instance; prepare() replaces both
    // with the caller's values.
    constexpr double openingSampleRate = 48000.0;
    constexpr int openingBlockSize = 512;
}

// Returns null when the module cannot be loaded, for both formats; the VST3 loader's error text is
// not passed on.
std::unique_ptr<ModuleRunner> ModuleRunner::open (Format format, const juce::String& modulePath)
{
    if (format == Format::vst2)
    {
        auto module = std::make_unique<Vst2Module> (modulePath.toStdString());
        if (! module->isLoaded())
            return {};
        return std::make_unique<Vst2Runner> (std::move (module));
    }

    juce::String error;
    auto instance = loadVst3Instance (modulePath, openingSampleRate, openingBlockSize, error);
    if (instance == nullptr)
        return {};
    return std::make_unique<Vst3Runner> (std::move (instance));
}
