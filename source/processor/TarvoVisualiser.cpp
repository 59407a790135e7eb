#include "processor/TarvoVisualiser.h"

TarvoVisualiser::TarvoVisualiser (int initialNumChannels)
    : juce::AudioVisualiserComponent (initialNumChannels)
{
}

TarvoVisualiser::~TarvoVisualiser() = default;
