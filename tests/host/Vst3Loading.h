#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The one plug-in class of a VST3 module, created through JUCE's VST3 host; null with
    the reason in error when the module offers no single class or refuses. */
std::unique_ptr<juce::AudioPluginInstance> loadVst3Instance (const juce::String& path, double sampleRate,
                                                             int blockSize, juce::String& error);
