/*
 * Builds the processor with its parameters, first oversampler and visualiser, and gives the host
 * its fixed answers. Parameters are split between two owners: the framework's list, which the host
 * sees and the state saves, and preferenceParameters, whose values go to the preferences file. The
 * other processor methods read both kinds through the raw pointers set here, so createParameters
 * has to run before anything that touches a parameter.
 */
#include "processor/Tarvo3AudioProcessor.h"

#include "editor/Tarvo3AudioProcessorEditor.h"
#include "processor/Identity.h"

namespace
{
    constexpr int parameterVersionHint = 0;
    constexpr float zoomCentre = 5.0f;

    juce::NormalisableRange<float> linearRange (float start, float end, float interval)
    {
        return { start, end, interval, 1.0f };
    }

    juce::NormalisableRange<float> zoomRange()
    {
        juce::NormalisableRange<float> range { 0.25f, 20.0f, 0.01f };
        // Half the normalised travel covers 0.25 to 5; without the skew, 5 would sit at 4.75 /
        // 19.75, about 0.24.
        range.setSkewForCentre (zoomCentre);
        return range;
    }

    std::unique_ptr<juce::AudioParameterFloat> makeFloat (const char* id, juce::NormalisableRange<float> range,
                                                          float defaultValue, const char* label)
    {
        // The id is both ID and name. The preferences file is keyed by ID and the state by name,
        // so changing an id loses the values stored under the old one.
        return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, parameterVersionHint }, id,
                                                            range, defaultValue,
                                                            juce::AudioParameterFloatAttributes().withLabel (label));
    }

    std::unique_ptr<juce::AudioParameterBool> makeBool (const char* id, bool defaultValue, const char* label)
    {
        return std::make_unique<juce::AudioParameterBool> (juce::ParameterID { id, parameterVersionHint }, id,
                                                           defaultValue,
                                                           juce::AudioParameterBoolAttributes().withLabel (label));
    }
}

//==============================================================================
Tarvo3AudioProcessor::Tarvo3AudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    // Must come first: rebuildOversampler reads the oversampling choices, and the refresh rate is
    // read below, through pointers set here.
    createParameters();
    initialiseUserFolders();
    // reset() and reportLatency() dereference the oversampler unconditionally, so one has to exist
    // from here on; prepareToPlay replaces it.
    rebuildOversampler();

    visualiser = std::make_unique<TarvoVisualiser> (1);
    // Remembered so that updateProcessingParameters requests a new rate only when the parameter
    // differs from it.
    visualiserFps = (int) visualizerRefreshRate->get();
    visualiser->setRepaintRate (visualiserFps);

    hostDescription = hostType.getHostDescription();
    hostPath = juce::PluginHostType::getHostPath();
    juce::Logger::outputDebugString ("Host: " + hostDescription);
    juce::Logger::outputDebugString ("Host path: " + hostPath);
}

Tarvo3AudioProcessor::~Tarvo3AudioProcessor()
{
    // Members are destroyed after this body, so the parameters being saved still exist.
    savePreferences();
}

void Tarvo3AudioProcessor::createParameters()
{
    // Registered parameters go to the framework's list straight after creation, so
    // the host's order is the creation order with the six preferences left out.
    auto registered = [this] (auto parameter)
    {
        // Taken before ownership moves, as the unique_ptr is empty after release. The framework
        // then keeps the parameter alive.
        auto* raw = parameter.get();
        addParameter (parameter.release());
        return raw;
    };
    auto preference = [this] (auto parameter)
    {
        auto* raw = parameter.get();
        // Without addParameter, neither the host nor getParameters() sees it. The vector owns the
        // parameter, and its growth moves only the unique_ptrs, so raw stays valid.
        preferenceParameters.push_back (std::move (parameter));
        return raw;
    };

    inGain = registered (makeFloat ("inGain", linearRange (-24.0f, 24.0f, 0.1f), 0.0f, "Input Gain dB"));
    outGain = registered (makeFloat ("outGain", linearRange (-24.0f, 24.0f, 0.1f), 0.0f, "Output Gain dB"));
    // Becomes a knee of 1 minus the normalised value: 0 % gives 1, 25 % gives 0.75.
    soften = registered (makeFloat ("soften", linearRange (0.0f, 100.0f, 1.0f), 0.0f, "Soften %"));
    clipGuard = registered (makeBool ("clipGuard", true, "Clip Guard Enabled"));
    gainLink = registered (makeBool ("gainLink", false, "Gain Link Enabled"));
    pluginEnabled = registered (makeBool ("pluginEnabled", true, "Plugin Enabled"));
    delta = registered (makeBool ("delta", false, "Delta Enabled"));
    visualizerRefreshRate = preference (makeFloat ("visualizerRefreshRate", linearRange (5.0f, 60.0f, 1.0f), 40.0f,
                                                   "Visualizer refresh rate FPS"));
    // Sets the samples per point: 5 at 48000 Hz gives 5 x 480 = 2400.
    visualizerZoom = registered (makeFloat ("visualizerZoom", zoomRange(), 5.0f, "Visualizer Zoom"));
    displayEnabled = registered (makeBool ("displayEnabled", true, "Display Enabled"));
    showTooltips = preference (makeBool ("showTooltips", true, "Show Tooltips"));
    useOpenGL = preference (makeBool ("useOpenGL", true, "Use OpenGL Graphics"));
    visualiserIsEnabled = preference (makeBool ("visualiserIsEnabled", true, "Visualiser is Enabled"));
    // A choice, not a factor: n selects 2 to the power n - 1, so 2 runs at 2x and the offline
    // default of 4 at 8x.
    oversamplingOnline = preference (makeFloat ("oversamplingOnline", linearRange (1.0f, 6.0f, 1.0f), 2.0f,
                                                "Online Oversampling Rate"));
    oversamplingOffline = preference (makeFloat ("oversamplingOffline", linearRange (1.0f, 6.0f, 1.0f), 4.0f,
                                                 "Offline Oversampling Rate"));
    // setStateFromXml keeps a stored preset name only when this is on.
    masterPresetLoaded = registered (makeBool ("masterPresetLoaded", false, "Is Preset Loaded"));
    masterPresetModified = registered (makeBool ("masterPresetModified", false, "Is Preset Modified"));
}

//==============================================================================
const juce::String Tarvo3AudioProcessor::getName() const { return Identity::pluginName; }
double Tarvo3AudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool Tarvo3AudioProcessor::acceptsMidi() const { return false; }
bool Tarvo3AudioProcessor::producesMidi() const { return false; }
bool Tarvo3AudioProcessor::isMidiEffect() const { return false; }

juce::AudioProcessorEditor* Tarvo3AudioProcessor::createEditor() { return new Tarvo3AudioProcessorEditor (*this); }
bool Tarvo3AudioProcessor::hasEditor() const { return true; }

// One program at index 0, because some hosts do not cope with a count of zero.
int Tarvo3AudioProcessor::getNumPrograms() { return 1; }
int Tarvo3AudioProcessor::getCurrentProgram() { return 0; }
void Tarvo3AudioProcessor::setCurrentProgram (int) {}
const juce::String Tarvo3AudioProcessor::getProgramName (int) { return {}; }
void Tarvo3AudioProcessor::changeProgramName (int, const juce::String&) {}

void Tarvo3AudioProcessor::timerCallback (int) {}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new Tarvo3AudioProcessor();
}
