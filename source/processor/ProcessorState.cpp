#include "processor/Tarvo3AudioProcessor.h"

// State element and host state. (Minimal for now.)

juce::XmlElement Tarvo3AudioProcessor::getStateAsXml (bool)
{
    return juce::XmlElement ("TARVOSETTINGS");
}

void Tarvo3AudioProcessor::setStateFromXml (const juce::XmlElement*, bool) {}

void Tarvo3AudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    copyXmlToBinary (getStateAsXml (false), destData);
}

void Tarvo3AudioProcessor::setStateInformation (const void*, int) {}
