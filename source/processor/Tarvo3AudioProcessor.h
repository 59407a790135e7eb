#pragma once

#include "dsp/ClipperDSP.h"
#include "processor/ProcessorRequests.h"
#include "processor/TarvoVisualiser.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

/** The plug-in's processor: one per instance, made by createPluginFilter. */
class Tarvo3AudioProcessor : public juce::AudioProcessor,
                             public juce::MultiTimer
{
public:
    Tarvo3AudioProcessor();
    ~Tarvo3AudioProcessor() override;

    //==============================================================================
    // Fixed answers to the host.
    const juce::String getName() const override;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    //==============================================================================
    // Preparation, oversampler and latency (host threads, never during a block).
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void reset() override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    void rebuildOversampler();
    void reportLatency();
    void reprepareSuspended();
    static int oversamplingFactorForChoice (int choice);
    bool isOfflineOversamplingAllowed() const;
    float getVisualiserSamplesPerPoint() const;

    //==============================================================================
    // Block processing (audio thread).
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;

    void updateProcessingParameters();
    void processOversampledBlock (const juce::dsp::ProcessContextReplacing<float>& context);
    void applyClipGuard (const juce::dsp::ProcessContextReplacing<float>& context);
    void timerCallback (int timerID) override;

    //==============================================================================
    // Requests from the message thread, carried out by the next block.
    /** Editor's bypass button: both gains drop to 0 and rise again over 0.1 s. */
    void restartGainRamps();
    /** Editor, after a preset load: refresh the processing parameters and reset. */
    void refreshAfterPresetLoad();

    //==============================================================================
    // State element and host state.
    juce::XmlElement getStateAsXml (bool isSavingToPresetFile);
    void setStateFromXml (const juce::XmlElement* xml, bool isLoadingFromPresetFile);
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    /** True while an applied state waits for the next block's refresh and reset. */
    bool hasPendingReset() const noexcept { return requests.refreshAndReset.load(); }

    //==============================================================================
    // User folders, factory presets and preferences (the creating thread).
    void initialiseUserFolders();
    void loadPreferences();
    void savePreferences();

    //==============================================================================
    juce::AudioParameterFloat* inGain = nullptr;
    juce::AudioParameterFloat* soften = nullptr;
    juce::AudioParameterFloat* outGain = nullptr;
    juce::AudioParameterFloat* visualizerRefreshRate = nullptr;
    juce::AudioParameterFloat* visualizerZoom = nullptr;
    juce::AudioParameterFloat* oversamplingOnline = nullptr;
    juce::AudioParameterFloat* oversamplingOffline = nullptr;

    juce::AudioParameterBool* gainLink = nullptr;
    juce::AudioParameterBool* clipGuard = nullptr;
    juce::AudioParameterBool* pluginEnabled = nullptr;
    juce::AudioParameterBool* delta = nullptr;
    juce::AudioParameterBool* displayEnabled = nullptr;
    juce::AudioParameterBool* showTooltips = nullptr;
    juce::AudioParameterBool* useOpenGL = nullptr;
    juce::AudioParameterBool* visualiserIsEnabled = nullptr;
    juce::AudioParameterBool* masterPresetLoaded = nullptr;
    juce::AudioParameterBool* masterPresetModified = nullptr;

    juce::String presetName;
    juce::File presetFolder;
    juce::File preferencesFolder;
    juce::File preferencesFile;

    bool wasNonRealtime = false;
    juce::PluginHostType hostType;
    juce::String hostDescription;
    juce::String hostPath;

    juce::dsp::Gain<float> inputGain;
    juce::dsp::Gain<float> outputGain;
    ClipperDSP clipper;
    std::unique_ptr<juce::dsp::Oversampling<float>> oversampler;

    juce::dsp::AudioBlock<float> workBlock;
    juce::dsp::AudioBlock<float> dryBlock;
    juce::dsp::AudioBlock<float> guardBlock;
    juce::HeapBlock<char> workBlockMemory;
    juce::HeapBlock<char> dryBlockMemory;
    juce::HeapBlock<char> guardBlockMemory;

    std::unique_ptr<TarvoVisualiser> visualiser;
    int visualiserFps = 0;
    int sampleRateHz = 0;
    double gainRampSeconds = 0.0;

private:
    /** Creates the seventeen parameters and registers eleven of them. */
    void createParameters();
    /** Carries out what the message thread asked for since the last block. */
    void takePendingRequests();
    /** The steps every block (and every slice of a long one) begins with: parameter
        update, re-preparation when the rendering mode switched, latency check. */
    void runPerBlockSteps();
    /** The gain restart that restartGainRamps asks for (audio thread). */
    void carryOutGainRestart();
    /** Processes one slice of at most the prepared block size. */
    void processSlice (juce::AudioBuffer<float>& buffer, int startSample, int numSamples);
    /** Hands the louder channel of each sample to the visualiser. */
    void feedVisualiser (const juce::AudioBuffer<float>& buffer, int startSample, int numSamples);
    /** The preparation's channel count: 1 or 2. */
    int getPreparedChannelCount() const;
    /** The oversampling choice for the current rendering mode. */
    float getOversamplingChoice() const;
    /** True when offline rendering uses the offline choice. */
    bool isUsingOfflineChoice() const;

    /** The six preference parameters, which the host never sees. */
    std::vector<std::unique_ptr<juce::AudioProcessorParameter>> preferenceParameters;

    ProcessorRequests requests;
    int preparedBlockSize = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tarvo3AudioProcessor)
};
