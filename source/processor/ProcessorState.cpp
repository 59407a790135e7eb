/*
 * Turns the parameters the host sees, and the preset name, into one XML element and back. Saving
 * runs from getStateInformation through getStateAsXml into the host's block; restoring runs from
 * setStateInformation through StoredInput's checks into setStateFromXml. The six preferences are
 * not in getParameters(), so restoring a state leaves them alone.
 */
#include "processor/Tarvo3AudioProcessor.h"

#include "processor/Identity.h"
#include "processor/StoredInput.h"

namespace
{
    const juce::Identifier stateTag { "TARVOSETTINGS" };
    const juce::Identifier versionAttribute { "pluginVersion" };
    const juce::Identifier presetNameAttribute { "presetName" };
    constexpr int maximumNameLength = 256;

    juce::String flagText (bool flag) { return flag ? "1" : "0"; }
}

juce::XmlElement Tarvo3AudioProcessor::getStateAsXml (bool isSavingToPresetFile)
{
    juce::Logger::outputDebugString ("Calling Processor: getStateAsXml - isSavingToPresetFile? "
                                     + flagText (isSavingToPresetFile));

    juce::XmlElement state (stateTag);
    state.setAttribute (versionAttribute, Identity::versionText);
    state.setAttribute (presetNameAttribute, presetName);

    // Normalised whatever the unit: inGain at 0 dB in -24 to 24 is written as 0.5.
    for (auto* parameter : getParameters())
        state.setAttribute (parameter->getName (maximumNameLength), (double) parameter->getValue());

    return state;
}

void Tarvo3AudioProcessor::setStateFromXml (const juce::XmlElement* xml, bool isLoadingFromPresetFile)
{
    // This line names getStateAsXml too; it is kept as the product has always written it.
    juce::Logger::outputDebugString ("Calling Processor: getStateAsXml - isLoadingFromPresetFile? "
                                     + flagText (isLoadingFromPresetFile));

    if (xml == nullptr || ! xml->hasTagName (stateTag.toString()))
        return;

    for (auto* parameter : getParameters())
    {
        // The fallback is the current value, so a missing attribute changes nothing.
        const auto stored = StoredInput::readNumber (*xml, parameter->getName (maximumNameLength), parameter->getValue());
        parameter->setValue (StoredInput::toNormalised (stored));
    }

    // Read after the loop, so the switch holds the value just restored; any earlier, the previous
    // state would decide about the new name.
    presetName = masterPresetLoaded->get() ? xml->getStringAttribute (presetNameAttribute) : juce::String();

    // Hosts may restore state while a block runs, so the reset is left to the next block
    // (or to the next preparation, which resets anyway).
    requests.refreshAndReset.store (true);
}

void Tarvo3AudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    copyXmlToBinary (getStateAsXml (false), destData);
}

void Tarvo3AudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto xml = StoredInput::readHostBlock (data, sizeInBytes);
    // A refused block arrives as null, and setStateFromXml then returns before changing a
    // parameter or requesting a reset.
    setStateFromXml (xml.get(), false);
}
