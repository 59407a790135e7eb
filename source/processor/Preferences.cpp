/*
 * Keeps six user preferences in an XML file, apart from the state the host stores. Each is one
 * attribute with the parameter's normalised value under its ID, so saving and loading must agree
 * on tag, IDs and scale. Loading takes its numbers through StoredInput, which holds them to 0..1;
 * saving runs from the processor's destructor.
 */
#include "processor/Tarvo3AudioProcessor.h"

#include "processor/Identity.h"
#include "processor/StoredInput.h"

namespace
{
    const juce::Identifier preferencesTag { "TarvoNaughtPrefs" };
    const juce::Identifier versionAttribute { "pluginVersion" };
    constexpr int lineWrapLength = 60;

    /** Reads one preference; a missing attribute gives the parameter's default (a switch's
        as a whole 1 or 0). */
    void readPreference (const juce::XmlElement& element, juce::RangedAudioParameter& parameter, bool isSwitch)
    {
        // Already normalised: oversamplingOnline's default of 2 in the range 1 to 6 gives (2 - 1)
        // / 5 = 0.2.
        const auto defaultValue = parameter.getDefaultValue();
        const auto fallback = isSwitch ? (defaultValue != 0.0f ? 1.0 : 0.0) : (double) defaultValue;
        const auto stored = StoredInput::readNumber (element, parameter.paramID, fallback);
        parameter.setValueNotifyingHost (StoredInput::toNormalised (stored));
    }

    double normalisedValue (const juce::AudioProcessorParameter& parameter)
    {
        return parameter.getValue();
    }
}

void Tarvo3AudioProcessor::loadPreferences()
{
    if (preferencesFile == juce::File() || ! preferencesFile.exists())
        return;

    const auto element = StoredInput::readXmlFile (preferencesFile);

    // A foreign root element leaves the parameters untouched, whereas a missing attribute in a
    // matching one sets its parameter to the default.
    if (element == nullptr || ! element->hasTagName (preferencesTag.toString()))
        return;

    for (auto* rate : { visualizerRefreshRate, oversamplingOnline, oversamplingOffline })
        readPreference (*element, *rate, false);

    for (auto* toggle : { showTooltips, useOpenGL, visualiserIsEnabled })
        readPreference (*element, *toggle, true);
}

void Tarvo3AudioProcessor::savePreferences()
{
    juce::XmlElement element (preferencesTag);
    element.setAttribute (versionAttribute, Identity::versionText);

    // Written on the 0..1 scale that readPreference expects: 40 FPS in 5 to 60 becomes 35 / 55,
    // about 0.636.
    for (auto* rate : { visualizerRefreshRate, oversamplingOnline, oversamplingOffline })
        element.setAttribute (rate->paramID, normalisedValue (*rate));

    for (auto* toggle : { showTooltips, useOpenGL, visualiserIsEnabled })
        element.setAttribute (toggle->paramID, toggle->get() ? 1 : 0);

    if (! preferencesFile.hasWriteAccess())
        return;

    // What writeToFile (file, "", "UTF-8", 60) writes, without its deprecation: the
    // header, an empty line and the wrapped element, every line ending in CR LF.
    juce::XmlElement::TextFormat format;
    format.customEncoding = "UTF-8";
    format.lineWrapLength = lineWrapLength;
    element.writeTo (preferencesFile, format);
}
