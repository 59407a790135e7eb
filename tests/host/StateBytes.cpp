/*
 * Builds and takes apart the nested byte layouts of plug-in states, so that tests can compare,
 * damage or wrap them field by field. Small writers for text and fixed-width integers are joined
 * with operator+, and the wrappers nest: withPrivateData makes a chunk, bankAround puts the bank
 * header before it, vstWAround goes outermost, and presetFileAround can hold the result. split
 * walks the same nesting from the outside in and relies on the same size constants, so a changed
 * layout has to be changed on both sides.
 */
#include "StateBytes.h"

#include "ExpectedIdentity.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
    // Counts only the version and bypass fields after it: 4 + 4 bytes. With the tag and this
    // length itself the record comes to vstWSize, 16.
    constexpr uint32_t vstWHeaderLength = 8;
    constexpr uint32_t vstWVersion = 1;
    constexpr uint32_t bankVersion = 2;
    constexpr size_t pluginBlockHeaderSize = 8; // "VC2!" and the text's length
    constexpr size_t presetHeaderSize = 48;
    constexpr size_t presetClassIdSize = 32;
    constexpr uint32_t presetVersion = 1;
}

namespace StateBytes
{
    // Takes the left side by value, so a chain of + appends to one moving temporary. Bytes is a
    // std::vector, so argument-dependent lookup does not find this operator outside the namespace.
    Bytes operator+ (Bytes a, const Bytes& b)
    {
        a.insert (a.end(), b.begin(), b.end());
        return a;
    }

    Bytes text (const std::string& characters)
    {
        return Bytes (characters.begin(), characters.end());
    }

    Bytes bigEndian32 (uint32_t value)
    {
        return { (uint8_t) (value >> 24), (uint8_t) (value >> 16), (uint8_t) (value >> 8), (uint8_t) value };
    }

    Bytes littleEndian32 (uint32_t value)
    {
        return { (uint8_t) value, (uint8_t) (value >> 8), (uint8_t) (value >> 16), (uint8_t) (value >> 24) };
    }

    // Low half first: the value 1 gives a byte 1 followed by seven zeros.
    Bytes littleEndian64 (uint64_t value)
    {
        return littleEndian32 ((uint32_t) value) + littleEndian32 ((uint32_t) (value >> 32));
    }

    // Overwrites in place and never grows the vector, so offset + 4 must not exceed bytes.size().
    Bytes withBigEndian32At (Bytes bytes, size_t offset, uint32_t value)
    {
        const auto field = bigEndian32 (value);
        std::copy (field.begin(), field.end(), bytes.begin() + (std::ptrdiff_t) offset);
        return bytes;
    }

    Bytes withLittleEndian64At (Bytes bytes, size_t offset, uint64_t value)
    {
        const auto field = littleEndian64 (value);
        std::copy (field.begin(), field.end(), bytes.begin() + (std::ptrdiff_t) offset);
        return bytes;
    }

    // A count beyond the end gives the whole input.
    Bytes firstBytes (const Bytes& bytes, size_t count)
    {
        return Bytes (bytes.begin(), bytes.begin() + (std::ptrdiff_t) std::min (count, bytes.size()));
    }

    Bytes vstWAround (const Bytes& record, bool bypassed)
    {
        return text ("VstW") + bigEndian32 (vstWHeaderLength) + bigEndian32 (vstWVersion)
             + bigEndian32 (bypassed ? 1 : 0) + record;
    }

    Bytes bankAround (const Bytes& chunk)
    {
        // The size field leaves out the tag and itself, the first 8 bytes: a chunk of 100 bytes
        // gives 160 - 8 + 100 = 252.
        auto header = text ("CcnK") + bigEndian32 ((uint32_t) (bankHeaderSize - 8 + chunk.size())) + text ("FBCh")
                    + bigEndian32 (bankVersion) + bigEndian32 ((uint32_t) Expected::uniqueId)
                    + bigEndian32 ((uint32_t) Expected::versionCode);
        // The six fields so far fill 24 bytes; resize adds 132 zeros, so that the chunk size lands
        // at offset 156 and the chunk at 160.
        header.resize (bankChunkSizeOffset);
        return header + bigEndian32 ((uint32_t) chunk.size()) + chunk;
    }

    Bytes withPrivateData (const Bytes& pluginBlock, const Bytes& tree)
    {
        return pluginBlock + littleEndian64 (0) + tree + littleEndian64 (tree.size()) + text (privateDataIdentifier);
    }

    Bytes presetFileAround (const Bytes& componentState)
    {
        auto classId = text (std::string (presetClassIdSize, '0'));
        // The chunk list follows the component state, so its offset moves with the state's size:
        // 100 bytes put it at 148.
        const auto listOffset = presetHeaderSize + componentState.size();
        return text ("VST3") + littleEndian32 (presetVersion) + classId + littleEndian64 (listOffset)
             + componentState + text ("List") + littleEndian32 (1) + text ("Comp")
             + littleEndian64 (presetHeaderSize) + littleEndian64 (componentState.size());
    }

    ComponentState split (const Bytes& state)
    {
        const auto identifierSize = std::strlen (privateDataIdentifier);
        const auto chunkStart = vstWSize + bankHeaderSize;

        if (state.size() < chunkStart + pluginBlockHeaderSize)
        {
            ADD_FAILURE() << "a state of " << state.size() << " bytes";
            return {};
        }

        // Assembled byte by byte as little-endian, whatever the host's own byte order.
        const auto textLength = (size_t) state[chunkStart + 4] | (size_t) state[chunkStart + 5] << 8
                              | (size_t) state[chunkStart + 6] << 16 | (size_t) state[chunkStart + 7] << 24;
        // One byte follows the counted text and still belongs to the block. A text of 100 bytes
        // gives blockEnd 176 + 8 + 100 + 1 = 285 and treeStart 293, past the int64 between them.
        const auto blockEnd = chunkStart + pluginBlockHeaderSize + textLength + 1;
        const auto treeStart = blockEnd + sizeof (uint64_t);
        const auto trailerSize = sizeof (uint64_t) + identifierSize;

        if (state.size() < treeStart + trailerSize)
        {
            ADD_FAILURE() << "no private data after the plug-in's block";
            return {};
        }

        const auto at = [&state] (size_t from, size_t to) { return Bytes (state.begin() + (std::ptrdiff_t) from,
                                                                          state.begin() + (std::ptrdiff_t) to); };
        // The tree's end is measured back from the end of the state; the size and identifier
        // stored there are cut off without being compared.
        return { at (0, vstWSize), at (vstWSize, chunkStart), at (chunkStart, blockEnd),
                 at (treeStart, state.size() - trailerSize) };
    }
}
