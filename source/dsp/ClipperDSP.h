#pragma once

#include "dsp/SoftClip.h"

#include <juce_dsp/juce_dsp.h>

/** The clipper stage: shapes each oversampled sample in place.

    The product runs mode 8 (soft knee into the ceiling, then a hard clamp); the
    other modes, the mix, the two decibel ramps and the filter stages are part of
    the class but keep their defaults there. Settings are plain fields that the
    owner writes between blocks; prepare and process run on the caller's thread
    and must not overlap.
*/
class ClipperDSP
{
public:
    using FilterStage = juce::dsp::ProcessorDuplicator<juce::dsp::IIR::Filter<float>,
                                                       juce::dsp::IIR::Coefficients<float>>;

    ClipperDSP() = default;

    /** Designs the filters for the rate, sizes them for the channel count, resets
        the ramps and clears the filter state. Allocates: not on the audio road. */
    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Shapes the block in place. Allocates nothing; audio thread. */
    void process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept;

    double sampleRate = 0.0;            // the oversampled rate of the last prepare
    double rampSeconds = 0.01;          // length of both decibel ramps
    float bias = 2.42f;                 // mode 1 offset; upper bound in modes 0, 10, 11, 14
    float knee = 0.2f;                  // soft-clip knee; the processor writes 1 - soften
    float ceiling = 1.0f;               // curve ceiling and final clamp bound
    float upperLimit = 1.0f;            // modes 4 and 5
    float lowerLimit = -1.0f;           // modes 4 and 5
    float mix = 1.0f;                   // proportion of shaped signal (1 = fully shaped)
    float harmonicDb = -50.0f;          // level of mode 6's rectified term
    int mode = 0;                       // shaper mode 0 to 14; others give silence

    juce::SmoothedValue<float> inputRampDb;     // dB applied before shaping
    juce::SmoothedValue<float> outputRampDb;    // dB applied after the mix
    bool inputRampOn = false;
    bool outputRampOn = false;
    bool postFilterOn = true;           // modes 2, 3, 8 and 9 switch it off for good

    FilterStage highPass10Hz;           // post filter
    FilterStage highPass30Hz;           // mode 11 pre-filters, in this order
    FilterStage peak7500Hz;
    FilterStage highShelf10kHz;
    FilterStage highPass100Hz;          // mode 14 pre-filter

private:
    void shapeEverySample (const juce::dsp::AudioBlock<float>& block) noexcept;
    void shapeMode8 (const juce::dsp::AudioBlock<float>& block) noexcept;

    /** Mode m's shaper for one sample (modes 0 to 14; others give 0). */
    float shapeSample (int m, float e, float harmonicGain) const noexcept;

    /** True for the modes that switch the post filter off when they shape a sample. */
    static bool clearsPostFilter (int m) noexcept;

    JUCE_DECLARE_NON_COPYABLE (ClipperDSP)
    JUCE_DECLARE_NON_MOVEABLE (ClipperDSP)
};
