// The VST3 module's state entry, driven with the byte streams a host hands over: states
// that are damaged (a broken project file) are refused without harm, and every kind of
// valid state loads as before.
#include "StateBytes.h"
#include "Vst2Module.h"
#include "Vst3Instance.h"

#include <gtest/gtest.h>

using namespace StateBytes;

namespace
{
    struct ParameterChange
    {
        int index;
        float value;
    };

    // inGain, soften, clipGuard off, delta on: a state far from the defaults.
    const ParameterChange changes[] = { { 0, 0.75f }, { 2, 0.25f }, { 3, 0.0f }, { 6, 1.0f } };

    // Returns null when loading failed, so callers check before use.
    std::unique_ptr<juce::AudioPluginInstance> changedInstance()
    {
        auto instance = Vst3Instance::load();
        if (instance != nullptr)
            for (const auto& change : changes)
                instance->getParameters()[change.index]->setValueNotifyingHost (change.value);
        return instance;
    }

    /** The VST2 module's chunk with the same changes: what a VST2 project holds. */
    Bytes vst2Chunk()
    {
        Vst2Module module (TARVO_VST2_PATH);
        EXPECT_TRUE (module.isLoaded()) << module.loadError();
        for (const auto& change : changes)
            module.setParameter (change.index, change.value);
        // The same flag value goes into the runner's VST2 state calls, so both work on the same
        // kind of chunk.
        return module.getChunk (false);
    }

    // Empty bytes mean that no instance could be loaded; the caller asserts against them before
    // comparing anything.
    Bytes savedState()
    {
        auto instance = changedInstance();
        return instance != nullptr ? Vst3Instance::componentState (*instance) : Bytes();
    }

    // A file that does not exist records a failure with its name and gives empty bytes.
    Bytes fixture (const char* name)
    {
        juce::MemoryBlock data;
        EXPECT_TRUE (juce::File (TARVO_HOST_FIXTURES).getChildFile (name).loadFileAsData (data)) << name;
        const auto* bytes = static_cast<const uint8_t*> (data.getData());
        return Bytes (bytes, bytes + data.getSize());
    }

    // JUCE's compressed integer starts with the number of value bytes that follow. Writing 4 there
    // holds any value used here: 0x7fffffff becomes 4, 0xff, 0xff, 0xff, 0x7f.
    Bytes compressedInt (uint32_t value)
    {
        return Bytes { 4 } + littleEndian32 (value);
    }

    struct DamagedState
    {
        const char* what;
        Bytes bytes;
        bool refusedByClient; // false: the plug-in's own reader refuses it, the host is not told
    };

    // Builds the damaged inputs from a state the component has just written, so the offsets follow
    // its real size. The saved bytes must be complete, with both headers in front and the private
    // data's size and identifier at the end, because the offsets are counted from either end.
    std::vector<DamagedState> damagedStates (const Bytes& saved)
    {
        const auto parts = split (saved);
        // Names in a JUCE value tree stream end with a zero byte. A well-formed type name takes
        // the reader past the name and on to the damaged count behind it.
        const auto treeType = text (privateDataIdentifier) + Bytes { 0 };
        const auto bypassName = text ("Bypass") + Bytes { 0 };
        const auto huge = 0x7fffffffu;
        // The state ends with an 8-byte size followed by the identifier, 23 bytes together. In a
        // state of 1000 bytes the size field would start at 977.
        const auto privateSizeOffset = saved.size() - 8 - std::strlen (privateDataIdentifier);
        // This is the offset just behind the two headers, where the bytes of the bank's chunk
        // start.
        const auto chunkEnd = vstWSize + bankHeaderSize;

        // Each level: type "a", no properties, one child.
        const Bytes level { 'a', 0, 0, 1, 1 };
        // Each level announces one child, which the next level supplies, so the 500000 bytes
        // describe a nesting that a recursive reader would follow 100000 calls deep.
        Bytes deepTree;
        for (int depth = 0; depth < 100000; ++depth)
            deepTree.insert (deepTree.end(), level.begin(), level.end());

        // Rows that patch one field of saved leave all else valid, so a refusal points at that
        // field. The VstW length counts what follows its first 8 bytes: with a 1000-byte state 992
        // would fit, and the row one past the end claims 993. In a preset file the chunk list's
        // offset stands at byte 40 of the 48-byte header. The list follows the state at 48 plus
        // its size, and the first entry's offset lies 12 bytes into the list, behind the list's
        // tag, the entry count and the entry's id.
        return {
            { "VstW header length 0x7ffffff0 (16 bytes)",
              text ("VstW") + bigEndian32 (0x7ffffff0) + bigEndian32 (1) + bigEndian32 (0), true },
            { "private data size 0x7fff0000 (23 bytes)",
              littleEndian64 (0x7fff0000) + text (privateDataIdentifier), true },
            { "private data size 0x7fff0000 behind VC2!",
              text ("VC2!") + littleEndian64 (0x7fff0000) + text (privateDataIdentifier), true },
            { "bank chunk size 0x80000000 (160 bytes)",
              withBigEndian32At (firstBytes (Bytes (saved.begin() + vstWSize, saved.end()), bankHeaderSize),
                                 bankChunkSizeOffset, 0x80000000u), true },
            { "VstW cut inside its header", firstBytes (saved, 10), true },
            { "VstW header length 0xffffffff", withBigEndian32At (saved, vstWHeaderLengthOffset, 0xffffffffu), true },
            { "VstW header length one past the end",
              withBigEndian32At (saved, vstWHeaderLengthOffset, (uint32_t) saved.size() - 7), true },
            { "bank cut before its chunk", firstBytes (saved, vstWSize + 100), true },
            { "bank chunk size -1", withBigEndian32At (saved, vstWSize + bankChunkSizeOffset, 0xffffffffu), true },
            { "private data size one more than there is",
              withLittleEndian64At (saved, privateSizeOffset, saved.size() - chunkEnd - 31 + 1), true },
            { "private data size 2^63", withLittleEndian64At (saved, privateSizeOffset, 1ull << 63), true },
            { "private tree with 2^31-1 properties",
              withPrivateData (parts.pluginBlock, treeType + compressedInt (huge)), true },
            { "private tree with 2^31-1 children",
              withPrivateData (parts.pluginBlock, treeType + Bytes { 0 } + compressedInt (huge)), true },
            { "private tree nested 100000 deep", withPrivateData (parts.pluginBlock, deepTree), true },
            { "private binary value of 2 GiB",
              withPrivateData (parts.pluginBlock, treeType + Bytes { 1 } + bypassName + compressedInt (huge) + Bytes { 8 }), true },
            { "private array of 2^31-1 values",
              withPrivateData (parts.pluginBlock, treeType + Bytes { 1 } + bypassName + Bytes { 1, 2, 7 } + compressedInt (huge)), true },
            { "private tree read on after a child of empty type",
              withPrivateData (parts.pluginBlock, treeType + Bytes { 0, 1, 2, 'a', 0, 0, 1, 1, 0, 'b', 0 }
                                                  + compressedInt (huge)), true },
            { "private text that is not UTF-8",
              withPrivateData (parts.pluginBlock, text ("JUCEPrivateDat") + Bytes { 0xc3, 0 }), true },
            { "preset file whose chunk list lies past its end",
              withLittleEndian64At (presetFileAround (saved), 40, 1u << 30), true },
            { "preset file entry at a negative offset",
              withLittleEndian64At (presetFileAround (saved), 48 + saved.size() + 12, (uint64_t) -16), true },
            { "preset file holding a damaged state",
              presetFileAround (withBigEndian32At (saved, vstWHeaderLengthOffset, 0xffffffffu)), true },
            { "plug-in text cut short", firstBytes (saved, chunkEnd + 50), false },
            { "plug-in block of another kind", vstWAround (bankAround (text ("not a state of ours"))), false },
        };
    }
}

// One instance takes all the damaged states in turn. It starts with changed parameters, so a
// damaged state that reset the plug-in to its defaults would show up as a difference.
TEST (Vst3State, DamagedStatesAreRefusedAndChangeNothing)
{
    auto instance = changedInstance();
    ASSERT_NE (instance, nullptr);
    const auto before = Vst3Instance::componentState (*instance);

    for (const auto& damaged : damagedStates (before))
    {
        SCOPED_TRACE (damaged.what);
        // The expectation is inverted: rows refused by the client must return false. For the
        // others setComponentState returns true although nothing may change, so the comparison
        // below is what shows their refusal.
        EXPECT_EQ (Vst3Instance::setComponentState (*instance, damaged.bytes), ! damaged.refusedByClient);
        EXPECT_EQ (Vst3Instance::componentState (*instance), before);
    }
}

TEST (Vst3State, EveryKindOfValidStateLoads)
{
    // Both this state and the VST2 chunk come from the same list of changes, which is why loading
    // the chunk into the VST3 component must end in exactly these bytes.
    const auto saved = savedState();
    ASSERT_FALSE (saved.empty());
    const auto chunk = vst2Chunk();

    Bytes bypassedState;
    {
        auto instance = changedInstance();
        ASSERT_NE (instance, nullptr);
        instance->getParameters().getLast()->setValueNotifyingHost (1.0f); // the framework's bypass
        bypassedState = Vst3Instance::componentState (*instance);
    }
    // If the bypass left no trace in the state, the bypass row below would pass without testing
    // anything.
    ASSERT_NE (bypassedState, saved);

    const auto earlier = fixture ("state-saved-by-3.5.2.bin");

    // Input and expected result are separate because a VST2 chunk or a preset file goes in as one
    // format and comes out as the component's own.
    struct ValidState
    {
        const char* what;
        Bytes bytes;
        int maxBytesPerRead;
        Bytes expected; // the component's state afterwards
    };

    // The 7-byte row makes reads return less than a whole header or field, so the component must
    // go on reading until it has the full state. The last row expects the stored file back byte
    // for byte, so a change to the written format fails here even if old states still load.
    const ValidState states[] = {
        { "state written by getState", saved, 0, saved },
        { "the same state read in pieces of 7 bytes", saved, 7, saved },
        { "VST2 chunk as it is", chunk, 0, saved },
        { "VST2 chunk in a bank", bankAround (chunk), 0, saved },
        { "VST2 chunk in a bank behind a VstW header", vstWAround (bankAround (chunk)), 0, saved },
        { "state with the framework's bypass on", bypassedState, 0, bypassedState },
        { ".vstpreset file", presetFileAround (saved), 0, saved },
        { "state saved by an earlier build", earlier, 0, earlier },
    };

    for (const auto& state : states)
    {
        SCOPED_TRACE (state.what);
        // A new instance for each row stands at its defaults, so the changed values can only come
        // from the bytes just loaded.
        auto instance = Vst3Instance::load();
        ASSERT_NE (instance, nullptr);
        EXPECT_TRUE (Vst3Instance::setComponentState (*instance, state.bytes, state.maxBytesPerRead));
        EXPECT_EQ (Vst3Instance::componentState (*instance), state.expected);
    }
}
