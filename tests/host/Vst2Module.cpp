/*
 * Plays the host for one VST2 module: the constructor opens the library, calls its entry point
 * with hostCallback and sends effOpen, and the destructor sends effClose. In between, most methods
 * are thin wrappers that pack their arguments into the dispatcher's index, value, pointer or float
 * slot, while parameters and audio go through the effect's own function pointers. Loading problems
 * do not throw; they leave effect null and a message in error, so callers must check isLoaded()
 * before using the rest. The callback's state is global and thus shared by all instances in the
 * process.
 */
#include "Vst2Module.h"
#include "LoadedLibrary.h"

#include <pluginterfaces/vst2.x/aeffect.h>
#include <pluginterfaces/vst2.x/aeffectx.h>

#include <algorithm>
#include <atomic>

namespace
{
    constexpr int stringBufferSize = 256;
    constexpr float hostSampleRate = 48000.0f;
    constexpr intptr_t hostBlockSize = 512;
    // Only ever counts up and is not tied to an instance, so a test has to compare the count
    // before and after an action.
    std::atomic<int> ioChanged { 0 };
    std::atomic<bool> rendersOffline { false };

    // A minimal host: the version, the rate and block size, and a count of latency updates.
    t_fstPtrInt hostCallback (AEffect*, int opcode, int, t_fstPtrInt, void*, float)
    {
        switch (opcode)
        {
            case audioMasterVersion:       return kVstVersion;
            // Stays at 48000 even after setSampleRate has told the module another rate.
            case audioMasterGetSampleRate: return (t_fstPtrInt) hostSampleRate;
            case audioMasterGetBlockSize:  return hostBlockSize;
            case audioMasterIOChanged:     ++ioChanged; return 1;
            case audioMasterGetCurrentProcessLevel:
                return rendersOffline ? kVstProcessLevelOffline : kVstProcessLevelRealtime;
            default:                       return 0;
        }
    }

    using MainProc = AEffect* (*) (audioMasterCallback);
}

Vst2Module::Vst2Module (const std::string& path)
{
    library = std::make_unique<LoadedLibrary> (path);
    if (! library->isOpen())
    {
        error = "cannot open " + path;
        return;
    }

    auto main = reinterpret_cast<MainProc> (library->function ("VSTPluginMain"));
    if (main == nullptr)
    {
        error = "no VSTPluginMain";
        return;
    }

    // The module may already call hostCallback from inside this call. effOpen must wait until
    // effect is assigned, since dispatch goes through it.
    effect = main (reinterpret_cast<audioMasterCallback> (hostCallback));
    if (effect == nullptr)
        error = "VSTPluginMain returned no effect";
    else
        dispatch (effOpen);
}

Vst2Module::~Vst2Module()
{
    // Sent in the destructor's body, while the library member still exists; members are destroyed
    // only after it. A failed load has no effect to close.
    if (effect != nullptr)
        dispatch (effClose);
}

intptr_t Vst2Module::dispatch (int opcode, int index, intptr_t value, void* ptr, float opt)
{
    return effect->dispatcher (effect, opcode, index, value, ptr, opt);
}

// These read the module's live record at each call, so a later change, such as a new initialDelay,
// shows up. They need a loaded effect.
int32_t Vst2Module::magic() const { return effect->magic; }
int32_t Vst2Module::uniqueId() const { return effect->uniqueID; }
int32_t Vst2Module::version() const { return effect->version; }
int32_t Vst2Module::numPrograms() const { return effect->numPrograms; }
int32_t Vst2Module::numParams() const { return effect->numParams; }
int32_t Vst2Module::numInputs() const { return effect->numInputs; }
int32_t Vst2Module::numOutputs() const { return effect->numOutputs; }
int32_t Vst2Module::initialDelay() const { return effect->initialDelay; }

Vst2Module::Flags Vst2Module::flags() const
{
    const auto f = effect->flags;
    return { (f & effFlagsHasEditor) != 0, (f & effFlagsCanReplacing) != 0, (f & effFlagsProgramChunks) != 0,
             (f & effFlagsNoSoundInStop) != 0, (f & effFlagsIsSynth) != 0 };
}

namespace
{
    template <typename Fn>
    std::string readString (Fn&& fn)
    {
        // Zeroed first, so a module that writes nothing yields an empty string. The result ends at
        // the first zero byte, which the module has to leave within the 256.
        char text[stringBufferSize] = {};
        fn (text);
        return text;
    }
}

std::string Vst2Module::effectName() { return readString ([this] (char* t) { dispatch (effGetEffectName, 0, 0, t); }); }
std::string Vst2Module::vendorString() { return readString ([this] (char* t) { dispatch (effGetVendorString, 0, 0, t); }); }
std::string Vst2Module::productString() { return readString ([this] (char* t) { dispatch (effGetProductString, 0, 0, t); }); }
std::string Vst2Module::programName() { return readString ([this] (char* t) { dispatch (effGetProgramName, 0, 0, t); }); }

std::string Vst2Module::programNameIndexed (int index)
{
    return readString ([this, index] (char* t) { dispatch (effGetProgramNameIndexed, index, 0, t); });
}

std::string Vst2Module::paramName (int index)
{
    return readString ([this, index] (char* t) { dispatch (effGetParamName, index, 0, t); });
}

std::string Vst2Module::paramLabel (int index)
{
    return readString ([this, index] (char* t) { dispatch (effGetParamLabel, index, 0, t); });
}

intptr_t Vst2Module::vendorVersion() { return dispatch (effGetVendorVersion); }
intptr_t Vst2Module::category() { return dispatch (effGetPlugCategory); }
// The dispatcher takes a plain void*, hence the const_cast; the text is meant only to be read.
intptr_t Vst2Module::canDo (const char* what) { return dispatch (effCanDo, 0, 0, const_cast<char*> (what)); }
std::vector<uint8_t> Vst2Module::replacingClassId()
{
    // The request code travels in the index slot and the wanted item in the value slot; the module
    // writes the 16 id bytes through the pointer.
    constexpr auto request = (int) CCONST ('s', 't', 'C', 'A');
    constexpr auto what = (intptr_t) CCONST ('F', 'U', 'I', 'D');
    std::vector<uint8_t> uid (16);
    // Any answer but 1 counts as unsupported and gives an empty vector, so callers can tell it
    // from an id by its size.
    if (dispatch (effVendorSpecific, request, what, uid.data()) != 1)
        return {};
    return uid;
}

int Vst2Module::currentProgram() { return (int) dispatch (effGetProgram); }
// The program number goes in the value slot, not in index.
void Vst2Module::setProgram (int index) { dispatch (effSetProgram, 0, index); }

float Vst2Module::getParameter (int index) { return effect->getParameter (effect, index); }
void Vst2Module::setParameter (int index, float value) { effect->setParameter (effect, index, value); }

void Vst2Module::setSampleRate (float rate) { dispatch (effSetSampleRate, 0, 0, nullptr, rate); }
void Vst2Module::setBlockSize (int size) { dispatch (effSetBlockSize, 0, size); }
// Value 1 switches processing on and 0 switches it off; the sample rate and block size are set
// before switching on.
void Vst2Module::resume() { dispatch (effMainsChanged, 0, 1); }
void Vst2Module::suspend() { dispatch (effMainsChanged, 0, 0); }

void Vst2Module::process (std::vector<std::vector<float>>& inputs, std::vector<std::vector<float>>& outputs,
                          int numSamples, bool outputsShareOneBuffer)
{
    // No allocation per block: timing runs call this too.
    constexpr size_t maximumChannels = 8;
    // Entries without a buffer stay null and channels past the eighth are dropped, so the vectors
    // must cover the channels the module uses, each with at least numSamples samples.
    float* in[maximumChannels] {};
    float* out[maximumChannels] {};
    for (size_t ch = 0; ch < std::min (inputs.size(), maximumChannels); ++ch)
        in[ch] = inputs[ch].data();
    // When shared, every entry is the first channel's pointer: the module's channels overwrite one
    // another there and outputs[1] onwards keep their old contents.
    for (size_t ch = 0; ch < std::min (outputs.size(), maximumChannels); ++ch)
        out[ch] = outputsShareOneBuffer ? outputs.front().data() : outputs[ch].data();
    effect->processReplacing (effect, in, out, numSamples);
}

std::vector<uint8_t> Vst2Module::getChunk (bool isPreset)
{
    void* data = nullptr;
    const auto size = dispatch (effGetChunk, isPreset ? 1 : 0, 0, &data);
    if (size <= 0 || data == nullptr)
        return {};
    // The module owns the memory behind data, so the bytes are copied out before any further call
    // can change or release it.
    const auto* bytes = static_cast<const uint8_t*> (data);
    return { bytes, bytes + size };
}

void Vst2Module::setChunk (const std::vector<uint8_t>& chunk, bool isPreset)
{
    dispatch (effSetChunk, isPreset ? 1 : 0, (intptr_t) chunk.size(), const_cast<uint8_t*> (chunk.data()));
}

std::pair<int, int> Vst2Module::editorSize()
{
    ERect* rect = nullptr;
    // The module hands back a pointer to its own rectangle; the size is worked out from the edges,
    // so 10 to 850 across gives a width of 840.
    if (dispatch (effEditGetRect, 0, 0, &rect) == 0 || rect == nullptr)
        return { 0, 0 };
    return { rect->right - rect->left, rect->bottom - rect->top };
}

void Vst2Module::openEditor (void* parentWindow) { dispatch (effEditOpen, 0, 0, parentWindow); }
void Vst2Module::closeEditor() { dispatch (effEditClose); }

int Vst2Module::ioChangedCount() { return ioChanged.load(); }
// Applies to every module in the process until it is set again, so a test that turns it on has to
// turn it off.
void Vst2Module::setHostRendersOffline (bool offline) { rendersOffline = offline; }
