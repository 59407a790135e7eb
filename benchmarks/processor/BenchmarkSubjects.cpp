/*
 * Supplies the two workloads that the benchmarks time, behind one runBlock interface: the complete
 * processor, and a bare JUCE oversampler to compare it with. Each constructor configures its
 * object, prepares it for the fixed block size and then runs warm-up blocks, so a caller's first
 * runBlock meets settled filters. Both start from the same seeded noise and process it in place,
 * so each run takes the previous run's output as its input.
 */
#include "BenchmarkSubjects.h"

namespace
{
    constexpr float noiseLevel = 1.5f;
    constexpr float benchmarkSoften = 50.0f;
    constexpr int warmUpBlocks = 16; // past the fade-in and the filters' start

    class ProcessorSubject final : public BenchmarkSubject
    {
    public:
        explicit ProcessorSubject (const BenchmarkSettings& settings)
            : buffer (makeNoiseBlock())
        {
            *(settings.offline ? processor.oversamplingOffline : processor.oversamplingOnline) = (float) settings.choice;
            *processor.soften = benchmarkSoften;
            processor.visualiser->setRepaintRate (0); // no timer thread waking during the run
            processor.setNonRealtime (settings.offline);
            processor.setRateAndBufferSizeDetails (BenchmarkSettings::sampleRate, BenchmarkSettings::blockSize);
            processor.prepareToPlay (BenchmarkSettings::sampleRate, BenchmarkSettings::blockSize);
            for (int i = 0; i < warmUpBlocks; ++i)
                runBlock();
        }

        void runBlock() override { processor.processBlock (buffer, midi); }

    private:
        Tarvo3AudioProcessor processor;
        juce::AudioBuffer<float> buffer;
        juce::MidiBuffer midi;
    };

    class OversamplerSubject final : public BenchmarkSubject
    {
    public:
        // JUCE takes the oversampling factor as a power of two: choice 1 gives exponent 0 and no
        // rate change, choice 4 gives exponent 3 and 8 times the rate. The choice must be at least
        // 1, since the unsigned cast would turn -1 into a huge exponent.
        explicit OversamplerSubject (const BenchmarkSettings& settings)
            : oversampler ((size_t) BenchmarkSettings::numChannels, (size_t) (settings.choice - 1),
                           juce::dsp::Oversampling<float>::filterHalfBandFIREquiripple, settings.offline, false),
              buffer (makeNoiseBlock())
        {
            // Sizes the internal buffers, so it has to come before the first processSamplesUp.
            oversampler.initProcessing ((size_t) BenchmarkSettings::blockSize);
            for (int i = 0; i < warmUpBlocks; ++i)
                runBlock();
        }

        void runBlock() override
        {
            juce::ScopedNoDenormals noDenormals;
            juce::dsp::AudioBlock<float> block (buffer);
            oversampler.processSamplesUp (block);
            oversampler.processSamplesDown (block);
        }

    private:
        juce::dsp::Oversampling<float> oversampler;
        juce::AudioBuffer<float> buffer;
    };
}

juce::AudioBuffer<float> BenchmarkSubject::makeNoiseBlock()
{
    juce::AudioBuffer<float> buffer (BenchmarkSettings::numChannels, BenchmarkSettings::blockSize);
    juce::Random random (1);
    // Maps nextFloat's 0 to 1 onto -1.5 to 1.5: a draw of 0.25 becomes 1.5 * (0.5 - 1) = -0.75.
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            buffer.setSample (ch, i, noiseLevel * (2.0f * random.nextFloat() - 1.0f));
    return buffer;
}

std::unique_ptr<BenchmarkSubject> makeProcessorSubject (const BenchmarkSettings& settings)
{
    return std::make_unique<ProcessorSubject> (settings);
}

std::unique_ptr<BenchmarkSubject> makeOversamplerSubject (const BenchmarkSettings& settings)
{
    return std::make_unique<OversamplerSubject> (settings);
}
