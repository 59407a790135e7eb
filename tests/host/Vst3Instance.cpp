/*
 * Finds and loads the built VST3 module through JUCE's hosting classes, and reaches past them to
 * the module's IComponent to read and write its raw state. Failures are recorded in the running
 * test, and the caller gets an empty or null result.
 */
#include "Vst3Instance.h"

#include "HostStream.h"
#include "Vst3Loading.h"

#include <gtest/gtest.h>
#include <pluginterfaces/vst/ivstcomponent.h>

namespace
{
    Steinberg::Vst::IComponent& componentOf (juce::AudioPluginInstance& instance)
    {
        struct Visitor : juce::ExtensionsVisitor
        {
            void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }
            Steinberg::Vst::IComponent* component = nullptr;
        } visitor;

        // The visitor is called back during getExtensions. For an instance that is not VST3,
        // component would stay null, so only VST3 instances may be passed in.
        instance.getExtensions (visitor);
        return *visitor.component;
    }
}

juce::PluginDescription Vst3Instance::describe()
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, TARVO_VST3_PATH);
    if (types.size() != 1)
    {
        ADD_FAILURE() << "found " << types.size() << " plug-in types in " << TARVO_VST3_PATH;
        return {};
    }
    // Returned as a copy, because types deletes its entries on return.
    return *types[0];
}

std::unique_ptr<juce::AudioPluginInstance> Vst3Instance::load (double sampleRate, int blockSize)
{
    juce::String error;
    auto instance = loadVst3Instance (TARVO_VST3_PATH, sampleRate, blockSize, error);
    // Does not stop the test, so callers must check for null themselves.
    EXPECT_NE (instance, nullptr) << error;
    return instance;
}

std::vector<uint8_t> Vst3Instance::componentState (juce::AudioPluginInstance& instance)
{
    juce::MemoryBlock flushed; // the host's own state call hands queued parameter changes on
    // Must come before getState, or the module could write values older than the host's; the bytes
    // in flushed are not used.
    instance.getStateInformation (flushed);

    HostStream stream;
    EXPECT_EQ (componentOf (instance).getState (&stream), Steinberg::kResultOk);
    return stream.contents();
}

bool Vst3Instance::setComponentState (juce::AudioPluginInstance& instance, const std::vector<uint8_t>& state,
                                      int maxBytesPerRead)
{
    HostStream stream (state, maxBytesPerRead);
    // A refused state is only reported as false, which lets tests expect a refusal.
    return componentOf (instance).setState (&stream) == Steinberg::kResultOk;
}
