/*
 * Loads the built VST3 module through JUCE's host classes and compares what a host sees with the
 * expected identity, parameters, audio output and saved state. The identity check only scans the
 * module; the other tests create an instance. Each layout, and each side of the state transfer,
 * gets its own new instance, so no earlier parameter change or audio history can influence a
 * result.
 */
#include "ExpectedIdentity.h"
#include "Vst3Loading.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <random>

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;

    std::unique_ptr<juce::AudioPluginInstance> loadVst3()
    {
        juce::String error;
        // EXPECT is used because gtest's ASSERT macros need a function returning void. A null
        // instance therefore still reaches the caller, which has to stop its own test with
        // ASSERT_NE.
        auto instance = loadVst3Instance (TARVO_VST3_PATH, sampleRate, blockSize, error);
        EXPECT_NE (instance, nullptr) << error;
        return instance;
    }

    juce::PluginDescription describeVst3()
    {
        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> types;
        format.findAllTypesForFile (types, TARVO_VST3_PATH);
        // An empty scan gives a default description instead of a failure here; the caller's
        // comparisons then fail, for instance on the category "Fx".
        return types.isEmpty() ? juce::PluginDescription() : *types[0];
    }

    void fillWithNoise (juce::AudioBuffer<float>& buffer, float level, unsigned seed)
    {
        // A fixed seed makes the noise repeatable, so a failing block fails again on the next run.
        std::mt19937 random (seed);
        std::uniform_real_distribution<float> dist (-level, level);
        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                buffer.setSample (ch, i, dist (random));
    }
}

TEST (Vst3Module, FactoryIdentity)
{
    const auto description = describeVst3();
    EXPECT_EQ (description.name, Expected::name);
    EXPECT_EQ (description.descriptiveName, Expected::name);
    EXPECT_EQ (description.manufacturerName, Expected::vendor);
    EXPECT_EQ (description.version, Expected::version);
    EXPECT_EQ (description.category, "Fx");
    EXPECT_FALSE (description.isInstrument);
    EXPECT_EQ (description.numInputChannels, 2);
    EXPECT_EQ (description.numOutputChannels, 2);

    // JUCE's host identifies a VST3 class by a hash of its class id.
    juce::uint32 classIdHash = 0;
    // The arithmetic is unsigned so that overflow wraps, and the result becomes an int only for
    // the comparison. Elements 1, 2, 3 would give 1, then 33, then 1026.
    for (auto c : Expected::componentClassId)
        classIdHash = classIdHash * 31 + (juce::uint32) c;
    EXPECT_EQ (description.deprecatedUid, (int) classIdHash);
}

TEST (Vst3Module, FixedAnswers)
{
    auto instance = loadVst3();
    ASSERT_NE (instance, nullptr);

    EXPECT_EQ (instance->getName(), Expected::name);
    EXPECT_FALSE (instance->acceptsMidi());
    EXPECT_FALSE (instance->producesMidi());
    EXPECT_FALSE (instance->isMidiEffect());
    EXPECT_EQ (instance->getTailLengthSeconds(), 0.0);
    EXPECT_TRUE (instance->hasEditor());
    // JUCE's VST3 host lists no program list for a plug-in with a single program.
    EXPECT_LE (instance->getNumPrograms(), 1);
    EXPECT_EQ (instance->getProgramName (0), "");
    EXPECT_EQ (instance->getCurrentProgram(), 0);
}

TEST (Vst3Module, ElevenParametersThenBypass)
{
    auto instance = loadVst3();
    ASSERT_NE (instance, nullptr);

    const auto& parameters = instance->getParameters();
    // This has to stop the test on a mismatch, because the loop below indexes the list by the
    // expected count. The extra one is the bypass, which must come last so that the plug-in's own
    // indices start at 0.
    ASSERT_EQ (parameters.size(), (int) Expected::parameters.size() + 1);

    for (size_t i = 0; i < Expected::parameters.size(); ++i)
    {
        const auto& expected = Expected::parameters[i];
        const auto* parameter = parameters[(int) i];
        EXPECT_EQ (parameter->getName (256), expected.name) << i;
        EXPECT_EQ (parameter->getLabel(), expected.label) << i;
        EXPECT_FLOAT_EQ (parameter->getDefaultValue(), expected.defaultValue) << expected.name;
        // A new instance must also stand at its defaults, not merely report them.
        EXPECT_FLOAT_EQ (parameter->getValue(), expected.defaultValue) << expected.name;
    }
    EXPECT_EQ (parameters.getLast()->getName (256), "Bypass");
}

TEST (Vst3Module, ProcessesMonoAndStereoBlocks)
{
    for (const auto& layout : { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono() })
    {
        SCOPED_TRACE (layout.getDescription());
        auto instance = loadVst3();
        ASSERT_NE (instance, nullptr);

        juce::AudioProcessor::BusesLayout buses;
        buses.inputBuses.add (layout);
        buses.outputBuses.add (layout);
        // The layout is set before prepareToPlay, so the plug-in is prepared for the channel count
        // it will process.
        ASSERT_TRUE (instance->setBusesLayout (buses));

        instance->prepareToPlay (sampleRate, blockSize);
        juce::AudioBuffer<float> buffer (layout.size(), blockSize);
        juce::MidiBuffer midi;
        // The peak is gathered over all 64 blocks, 32768 samples per channel, so silence at the
        // start, as latency would cause, does not fail the test.
        float peak = 0.0f;
        for (unsigned block = 0; block < 64; ++block)
        {
            // The block number is the seed, so every block carries different noise.
            fillWithNoise (buffer, 0.5f, block);
            instance->processBlock (buffer, midi);
            for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            {
                const auto range = buffer.findMinMax (ch, 0, blockSize);
                ASSERT_TRUE (std::isfinite (range.getStart()) && std::isfinite (range.getEnd()));
                peak = juce::jmax (peak, buffer.getMagnitude (ch, 0, blockSize));
            }
        }
        instance->releaseResources();
        EXPECT_GT (peak, 0.0f);
        EXPECT_LE (peak, 1.0f);
    }
}

TEST (Vst3Module, StateRestoresParametersInAnotherInstance)
{
    juce::MemoryBlock state;
    {
        // The first instance is destroyed at the end of this scope; only the bytes in state reach
        // the second one.
        auto instance = loadVst3();
        ASSERT_NE (instance, nullptr);
        auto& parameters = instance->getParameters();
        parameters[0]->setValueNotifyingHost (0.75f);
        parameters[2]->setValueNotifyingHost (0.25f);
        parameters[3]->setValueNotifyingHost (0.0f);
        instance->getStateInformation (state);
        ASSERT_GT (state.getSize(), 0u);
    }

    auto restored = loadVst3();
    ASSERT_NE (restored, nullptr);
    restored->setStateInformation (state.getData(), (int) state.getSize());
    auto& parameters = restored->getParameters();
    EXPECT_FLOAT_EQ (parameters[0]->getValue(), 0.75f);
    EXPECT_FLOAT_EQ (parameters[2]->getValue(), 0.25f);
    EXPECT_FLOAT_EQ (parameters[3]->getValue(), 0.0f);
    // Parameter 1 was not changed above. Checking it between its changed neighbours 0 and 2 would
    // show values restored one place off.
    EXPECT_FLOAT_EQ (parameters[1]->getValue(), 0.5f);
}
