/*
 * Checks the built VST2 module through Vst2Module against the values in ExpectedIdentity.h: its
 * effect record, names, replacing VST3 class, program, parameters, audio and saved state. Each
 * test opens fresh instances with openModule and asserts that they loaded before going on, because
 * the accessors dereference the effect. Audio input comes from a seeded generator, so a failure
 * can be repeated.
 */
#include "ExpectedIdentity.h"
#include "Vst2Module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace
{
    constexpr float sampleRate = 48000.0f;
    constexpr int blockSize = 512;
    constexpr int effectCategory = 1;
    // The four characters packed with 'V' in the highest byte, giving 0x56737450.
    constexpr int32_t effectMagic = ('V' << 24) | ('s' << 16) | ('t' << 8) | 'P';

    std::unique_ptr<Vst2Module> openModule()
    {
        auto module = std::make_unique<Vst2Module> (TARVO_VST2_PATH);
        // EXPECT rather than ASSERT, as ASSERT returns no value and cannot be used in a function
        // that returns one. The caller therefore still gets the module and must stop by itself if
        // it is not loaded.
        EXPECT_TRUE (module->isLoaded()) << module->loadError();
        return module;
    }

    std::vector<std::vector<float>> noise (int channels, int samples, float level, unsigned seed)
    {
        // The same seed gives the same samples, and a level of 0 gives buffers of silence.
        std::mt19937 random (seed);
        std::uniform_real_distribution<float> dist (-level, level);
        std::vector<std::vector<float>> result ((size_t) channels, std::vector<float> ((size_t) samples));
        for (auto& channel : result)
            for (auto& s : channel)
                s = dist (random);
        return result;
    }
}

TEST (Vst2Module, EffectRecord)
{
    auto module = openModule();
    ASSERT_TRUE (module->isLoaded());

    EXPECT_EQ (module->magic(), effectMagic);
    EXPECT_EQ (module->uniqueId(), Expected::uniqueId);
    EXPECT_EQ (module->version(), Expected::versionCode);
    EXPECT_EQ (module->numPrograms(), 1);
    EXPECT_EQ (module->numInputs(), 2);
    EXPECT_EQ (module->numOutputs(), 2);

    const auto flags = module->flags();
    EXPECT_TRUE (flags.hasEditor);
    EXPECT_TRUE (flags.canReplacing);
    EXPECT_TRUE (flags.programChunks);
    EXPECT_TRUE (flags.noSoundInStop);
    EXPECT_FALSE (flags.isSynth);

    EXPECT_EQ (module->effectName(), Expected::name);
    EXPECT_EQ (module->productString(), Expected::name);
    EXPECT_EQ (module->vendorString(), Expected::vendor);
    EXPECT_EQ (module->vendorVersion(), Expected::versionCode);
    EXPECT_EQ (module->category(), effectCategory);
}

TEST (Vst2Module, NamesTheVst3ClassThatReplacesIt)
{
    auto module = openModule();
    ASSERT_TRUE (module->isLoaded());
    const auto uid = module->replacingClassId();
    // Also catches the empty vector of an unsupported request, and keeps std::equal from running
    // past the end of the expected id.
    ASSERT_EQ (uid.size(), sizeof (Expected::componentClassId));
    // The cast matters where char is signed: a byte such as 0xE5 would otherwise compare as 229
    // against -27.
    EXPECT_TRUE (std::equal (uid.begin(), uid.end(), std::begin (Expected::componentClassId),
                             [] (uint8_t a, char b) { return a == (uint8_t) b; }));
}

TEST (Vst2Module, OneUnnamedProgramAndNoMidi)
{
    auto module = openModule();
    ASSERT_TRUE (module->isLoaded());

    EXPECT_EQ (module->programName(), "");
    EXPECT_EQ (module->programNameIndexed (0), "");
    module->setProgram (0);
    EXPECT_EQ (module->currentProgram(), 0);

    for (const auto* midi : { "receiveVstMidiEvent", "receiveVstEvents", "sendVstMidiEvent", "sendVstEvents" })
        EXPECT_LE (module->canDo (midi), 0) << midi;
}

TEST (Vst2Module, ExactlyTheElevenParametersInOrder)
{
    auto module = openModule();
    ASSERT_TRUE (module->isLoaded());
    // Has to stop the test on a mismatch, since the loop uses the module's count to index the
    // expected list.
    ASSERT_EQ (module->numParams(), (int) Expected::parameters.size());

    for (int i = 0; i < module->numParams(); ++i)
    {
        const auto& expected = Expected::parameters[(size_t) i];
        EXPECT_EQ (module->paramName (i), expected.name) << i;
        EXPECT_EQ (module->paramLabel (i), expected.label) << i;
        EXPECT_FLOAT_EQ (module->getParameter (i), expected.defaultValue) << expected.name;
    }
}

TEST (Vst2Module, ProcessesStereoBlocks)
{
    auto module = openModule();
    ASSERT_TRUE (module->isLoaded());

    // Rate and block size are set while the module is still suspended, before resume starts
    // processing.
    module->setSampleRate (sampleRate);
    module->setBlockSize (blockSize);
    module->resume();

    // Starts silent, so a module that writes nothing leaves the peak at 0 and fails the check
    // after the loop.
    auto output = noise (2, blockSize, 0.0f, 0);
    float peak = 0.0f;
    for (unsigned block = 0; block < 64; ++block)
    {
        // Seeding with the block number makes each block different but every run alike.
        auto input = noise (2, blockSize, 0.5f, block);
        module->process (input, output, blockSize);
        for (const auto& channel : output)
            for (auto s : channel)
            {
                ASSERT_TRUE (std::isfinite (s));
                peak = std::max (peak, std::abs (s));
            }
    }
    module->suspend();
    EXPECT_GT (peak, 0.0f);
    EXPECT_LE (peak, 1.0f);
}

TEST (Vst2Module, ChunkRestoresParametersInAnotherInstance)
{
    std::vector<uint8_t> chunk;
    {
        auto module = openModule();
        ASSERT_TRUE (module->isLoaded());
        module->setParameter (0, 0.75f);
        module->setParameter (2, 0.25f);
        module->setParameter (3, 0.0f);
        chunk = module->getChunk (false);
        ASSERT_FALSE (chunk.empty());
    }

    auto restored = openModule();
    ASSERT_TRUE (restored->isLoaded());
    restored->setChunk (chunk, false);
    EXPECT_FLOAT_EQ (restored->getParameter (0), 0.75f);
    EXPECT_FLOAT_EQ (restored->getParameter (2), 0.25f);
    EXPECT_FLOAT_EQ (restored->getParameter (3), 0.0f);
    // This one was not set before saving, so it checks that restoring leaves an untouched
    // parameter at 0.5.
    EXPECT_FLOAT_EQ (restored->getParameter (1), 0.5f);
}
