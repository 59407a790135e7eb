#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/** A VST2 module opened the way a host opens it: the library, VSTPluginMain, dispatcher.
    Kept free of JUCE so that the VST 2.4 names stay in their own translation unit. */
class LoadedLibrary;

class Vst2Module
{
public:
    struct Flags
    {
        bool hasEditor, canReplacing, programChunks, noSoundInStop, isSynth;
    };

    explicit Vst2Module (const std::string& path);
    ~Vst2Module();

    bool isLoaded() const noexcept { return effect != nullptr; }
    std::string loadError() const { return error; }

    int32_t magic() const;
    int32_t uniqueId() const;
    int32_t version() const;
    int32_t numPrograms() const;
    int32_t numParams() const;
    int32_t numInputs() const;
    int32_t numOutputs() const;
    int32_t initialDelay() const;
    Flags flags() const;

    std::string effectName();
    std::string vendorString();
    std::string productString();
    intptr_t vendorVersion();
    intptr_t category();
    intptr_t canDo (const char* what);
    /** The VST3 class id the module names when a host asks which VST3 class replaces it. */
    std::vector<uint8_t> replacingClassId();
    std::string programName();
    std::string programNameIndexed (int index);
    int currentProgram();
    void setProgram (int index);

    std::string paramName (int index);
    std::string paramLabel (int index);
    float getParameter (int index);
    void setParameter (int index, float value);

    void setSampleRate (float rate);
    void setBlockSize (int size);
    void resume();
    void suspend();
    /** processReplacing over separate input and output channel buffers; or, as some hosts
        do for outputs they do not use, with every output pointing at the first one's buffer. */
    void process (std::vector<std::vector<float>>& inputs, std::vector<std::vector<float>>& outputs, int numSamples,
                  bool outputsShareOneBuffer = false);

    /** The program or bank chunk (effGetChunk); empty when the module gives none. */
    std::vector<uint8_t> getChunk (bool isPreset);
    void setChunk (const std::vector<uint8_t>& chunk, bool isPreset);

    /** The editor's size as effEditGetRect gives it (width, height; 0, 0 for none). */
    std::pair<int, int> editorSize();
    /** Opens the editor inside a native parent window (an HWND on Windows). */
    void openEditor (void* parentWindow);
    void closeEditor();

    /** The host callbacks the module made with audioMasterIOChanged (latency updates). */
    static int ioChangedCount();
    /** What the host callback answers when a module asks for the process level. */
    static void setHostRendersOffline (bool offline);

private:
    intptr_t dispatch (int opcode, int index = 0, intptr_t value = 0, void* ptr = nullptr, float opt = 0.0f);

    std::unique_ptr<LoadedLibrary> library;
    struct AEffect* effect = nullptr;
    std::string error;
};
