#pragma once

#include <juce_dsp/juce_dsp.h>

/** The clipper stage. (Interface placeholder: the full stage follows.) */
class ClipperDSP
{
public:
    ClipperDSP() = default;

    void prepare (const juce::dsp::ProcessSpec&) {}
    void process (const juce::dsp::ProcessContextReplacing<float>&) noexcept {}

    float knee = 0.2f;
    int mode = 0;
};
