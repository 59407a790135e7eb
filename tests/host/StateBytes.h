#pragma once

#include <cstdint>
#include <string>
#include <vector>

/** Byte-level building blocks of the states a VST3 host hands to the module: the
    VST2-compatible records JUCE's client reads and writes when it stands in for the
    VST2 module, the framework's trailing private data and .vstpreset files. */
namespace StateBytes
{
    using Bytes = std::vector<uint8_t>;

    Bytes operator+ (Bytes a, const Bytes& b);
    Bytes text (const std::string& characters);
    Bytes bigEndian32 (uint32_t value);
    Bytes littleEndian32 (uint32_t value);
    Bytes littleEndian64 (uint64_t value);

    /** The bytes with a big-endian 32-bit value written over those at offset. */
    Bytes withBigEndian32At (Bytes bytes, size_t offset, uint32_t value);
    Bytes withLittleEndian64At (Bytes bytes, size_t offset, uint64_t value);
    Bytes firstBytes (const Bytes& bytes, size_t count);

    /** Offsets in the records, as the client lays them out. */
    inline constexpr size_t vstWHeaderLengthOffset = 4;
    inline constexpr size_t vstWSize = 16;
    inline constexpr size_t bankChunkSizeOffset = 156;
    inline constexpr size_t bankHeaderSize = 160;
    inline constexpr const char* privateDataIdentifier = "JUCEPrivateData";

    /** "VstW", header length 8, version 1 and the bypass flag, then the record. */
    Bytes vstWAround (const Bytes& record, bool bypassed = false);

    /** A "CcnK" "FBCh" bank of the plug-in whose opaque chunk is the bytes. */
    Bytes bankAround (const Bytes& chunk);

    /** The plug-in's own block, then the framework's private data as its client appends
        it: a zero int64, the tree, the tree's size as an int64 and the identifier. */
    Bytes withPrivateData (const Bytes& pluginBlock, const Bytes& tree);

    /** A .vstpreset file whose one "Comp" entry holds the component state. */
    Bytes presetFileAround (const Bytes& componentState);

    /** The parts of a component state as the module's getState writes it. */
    struct ComponentState
    {
        Bytes vstW, bankHeader, pluginBlock, privateTree;
    };

    /** Splits a state written by the module's getState; fails the test when it cannot. */
    ComponentState split (const Bytes& state);
}
