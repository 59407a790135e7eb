// VST 2.4 preset and bank records (.fxp / .fxb), which FST does not define.
// JUCE's VST3 client reads and writes these when it stands in for the VST2 module.
// Written from that client's use of them: every field is a 32-bit big-endian value
// on disk, and the chunk of a bank starts 160 bytes into the record.
//
// This header is included inside JUCE's `namespace Vst2`, after a forward declaration
// of `struct AEffect`; it must therefore neither include other headers nor declare
// AEffect itself.
#pragma once

typedef int VstFxInt32;

// Record magics, as the four characters read big-endian.
enum
{
    cMagic           = 0x43636e4b, // 'CcnK': every record starts with this
    fMagic           = 0x46784368, // 'FxCk': program of parameter values
    bankMagic        = 0x4678426b, // 'FxBk': bank of parameter-value programs
    chunkPresetMagic = 0x46504368, // 'FPCh': program holding an opaque chunk
    chunkBankMagic   = 0x46424368  // 'FBCh': bank holding an opaque chunk
};

// One program: its parameters or an opaque chunk.
struct fxProgram
{
    VstFxInt32 chunkMagic;   // cMagic
    VstFxInt32 byteSize;     // size of the rest of the record
    VstFxInt32 fxMagic;      // fMagic or chunkPresetMagic
    VstFxInt32 version;
    VstFxInt32 fxID;         // the effect's unique id
    VstFxInt32 fxVersion;    // the effect's version
    VstFxInt32 numParams;
    char prgName[28];

    union
    {
        float params[1];     // numParams values follow

        struct
        {
            VstFxInt32 size; // chunk size in bytes
            char chunk[1];   // size bytes follow
        } data;
    } content;
};

// A bank of programs, or one opaque chunk for the whole effect.
struct fxBank
{
    VstFxInt32 chunkMagic;   // cMagic
    VstFxInt32 byteSize;     // size of the rest of the record
    VstFxInt32 fxMagic;      // bankMagic or chunkBankMagic
    VstFxInt32 version;      // 1, or 2 when currentProgram is valid
    VstFxInt32 fxID;
    VstFxInt32 fxVersion;
    VstFxInt32 numPrograms;
    VstFxInt32 currentProgram;
    char future[124];

    union
    {
        fxProgram programs[1]; // numPrograms programs follow

        struct
        {
            VstFxInt32 size;
            char chunk[1];
        } data;
    } content;
};

static_assert (sizeof (VstFxInt32) == 4, "VST records hold 32-bit fields");
static_assert (__builtin_offsetof (fxBank, content) == 156, "a bank's content starts at byte 156");
