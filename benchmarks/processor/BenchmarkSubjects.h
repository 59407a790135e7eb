#pragma once

#include "processor/Tarvo3AudioProcessor.h"

#include <memory>

/** One configuration of what is measured: 48 kHz stereo, 512-sample host blocks,
    oversampling choice 1 to 6, real-time or offline quality. */
struct BenchmarkSettings
{
    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 512;
    static constexpr int numChannels = 2;

    int choice = 2;
    bool offline = false;
};

/** Something that processes one stereo host block in place, again and again. */
class BenchmarkSubject
{
public:
    virtual ~BenchmarkSubject() = default;
    virtual void runBlock() = 0;

protected:
    /** A block of noise at a level that the clipper works on. The costs do not depend
        on the data, so processing the block in place again and again is fair. */
    static juce::AudioBuffer<float> makeNoiseBlock();
};

/** The whole plug-in: processBlock with its default settings, soften 50 %. */
std::unique_ptr<BenchmarkSubject> makeProcessorSubject (const BenchmarkSettings&);

/** juce::dsp::Oversampling<float> up and down alone, as the plug-in builds it. */
std::unique_ptr<BenchmarkSubject> makeOversamplerSubject (const BenchmarkSettings&);
