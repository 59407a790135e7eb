// What an open editor costs the host's process: CPU time of one core and resident
// memory with the editor closed and open, audio running in real time on its own
// thread, at the default settings (40 frames per second), and the time from
// createEditor to the first frame on screen. Needs a display:
//   tests/editor/run-with-display.sh build/benchmarks/editor/EditorCostBenchmark [seconds]
// --no-opengl switches the useOpenGL preference off first. --bare-window opens a plain
// window of the editor's size instead: what any window costs the process in the framework.
// --varying swells the tone's level slowly, so that every new point differs from the one
// before and the whole waveform redraws with each, as with music.
#include "processor/Tarvo3AudioProcessor.h"
#include "support/TemporaryHome.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iostream>
#include <thread>

namespace
{
    using Clock = std::chrono::steady_clock;

    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    constexpr float toneHz = 110.0f;
    constexpr float toneLevel = 1.2f;  // above full scale, so the clipper works
    constexpr float swellHz = 0.3f;    // --varying: the level goes from silence to toneLevel and back
    constexpr double defaultSeconds = 10.0;
    constexpr double settleSeconds = 1.0;
    constexpr int firstFrameTimeoutMs = 5000;
    constexpr int dispatchSliceMs = 10;

    /** Runs blocks at the pace a host's audio callback would. */
    class AudioThread
    {
    public:
        AudioThread (Tarvo3AudioProcessor& p, bool swelling) : processor (p), buffer (2, blockSize), varying (swelling)
        {
            processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
            processor.prepareToPlay (sampleRate, blockSize);
            thread = std::thread ([this] { run(); });
        }

        ~AudioThread()
        {
            running = false;
            thread.join();
            processor.releaseResources();
        }

    private:
        void run()
        {
            const auto period = std::chrono::duration<double> (blockSize / sampleRate);
            auto next = Clock::now();
            juce::MidiBuffer midi;

            while (running)
            {
                for (int i = 0; i < blockSize; ++i, ++sampleIndex)
                {
                    const auto time = (float) sampleIndex / (float) sampleRate;
                    const auto level = varying ? toneLevel * 0.5f * (1.0f - std::cos (juce::MathConstants<float>::twoPi * swellHz * time))
                                               : toneLevel;
                    const auto value = level * std::sin (juce::MathConstants<float>::twoPi * toneHz * time);
                    buffer.setSample (0, i, value);
                    buffer.setSample (1, i, value);
                }
                processor.processBlock (buffer, midi);

                next += std::chrono::duration_cast<Clock::duration> (period);
                std::this_thread::sleep_until (next);
            }
        }

        Tarvo3AudioProcessor& processor;
        juce::AudioBuffer<float> buffer;
        bool varying;
        juce::int64 sampleIndex = 0;
        std::atomic<bool> running { true };
        std::thread thread;
    };

    /** A transparent line across the middle of the visualiser: it is painted with every
        frame that redraws any part of it, on whichever thread draws. */
    struct FrameProbe : juce::Component
    {
        FrameProbe() { setInterceptsMouseClicks (false, false); }
        void paint (juce::Graphics&) override
        {
            if (frames.fetch_add (1) == 0)
                firstFrame = Clock::now();
        }
        std::atomic<int> frames { 0 };
        Clock::time_point firstFrame;
    };

    /** An opaque window of the editor's default size that paints once. */
    struct BareWindow : juce::Component
    {
        BareWindow() { setOpaque (true); setSize (840, 500); }
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
    };

    void runMessageLoopFor (double seconds)
    {
        const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration> (std::chrono::duration<double> (seconds));
        while (Clock::now() < end)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (dispatchSliceMs);
    }

    /** Per cent of one core this process used while the message loop ran for seconds. */
    double measureCpu (double seconds)
    {
        const auto cpuStart = std::clock();
        const auto wallStart = Clock::now();
        runMessageLoopFor (seconds);
        const auto cpuSeconds = double (std::clock() - cpuStart) / CLOCKS_PER_SEC;
        const auto wallSeconds = std::chrono::duration<double> (Clock::now() - wallStart).count();
        return 100.0 * cpuSeconds / wallSeconds;
    }

    juce::String residentMemory()
    {
        const auto status = juce::File ("/proc/self/status").loadFileAsString();
        const auto line = status.fromFirstOccurrenceOf ("VmRSS:", false, false).upToFirstOccurrenceOf ("\n", false, false);
        return line.isEmpty() ? juce::String ("n/a") : line.trim();
    }

    int threadCount()
    {
        const auto status = juce::File ("/proc/self/status").loadFileAsString();
        return status.fromFirstOccurrenceOf ("Threads:", false, false).upToFirstOccurrenceOf ("\n", false, false).trim().getIntValue();
    }
}

int main (int argc, char* argv[])
{
    auto seconds = defaultSeconds;
    auto openGL = true;
    auto bareWindow = false;
    auto varyingLevel = false;
    for (int i = 1; i < argc; ++i)
    {
        const juce::String arg (argv[i]);
        if (arg == "--no-opengl")
            openGL = false;
        else if (arg == "--bare-window")
            bareWindow = true;
        else if (arg == "--varying")
            varyingLevel = true;
        else if (arg.getDoubleValue() > 0.0)
            seconds = arg.getDoubleValue();
    }

    juce::ScopedJuceInitialiser_GUI juce;
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
    {
        std::cerr << "needs a display: run it through tests/editor/run-with-display.sh\n";
        return 1;
    }

    TemporaryHome home;
    auto processor = std::make_unique<Tarvo3AudioProcessor>();
    *processor->useOpenGL = openGL;

    {
        AudioThread audio (*processor, varyingLevel);

        runMessageLoopFor (settleSeconds);
        const auto closedCpu = measureCpu (seconds);
        const auto closedRss = residentMemory();
        const auto closedThreads = threadCount();

        FrameProbe probe;
        const auto opening = Clock::now();
        std::unique_ptr<juce::Component> editor (bareWindow ? static_cast<juce::Component*> (new BareWindow())
                                                              : processor->createEditor());
        const auto createdMs = std::chrono::duration<double, std::milli> (Clock::now() - opening).count();
        probe.setBounds (0, editor->getHeight() / 2, editor->getWidth(), 1);
        editor->addAndMakeVisible (probe);
        editor->addToDesktop (0);
        editor->setVisible (true);

        const auto deadline = Clock::now() + std::chrono::milliseconds (firstFrameTimeoutMs);
        while (probe.frames.load() == 0 && Clock::now() < deadline)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        const auto firstFrameMs = probe.frames.load() > 0
                                      ? std::chrono::duration<double, std::milli> (probe.firstFrame - opening).count()
                                      : -1.0;

        runMessageLoopFor (settleSeconds);
        const auto framesBefore = probe.frames.load();
        const auto openCpu = measureCpu (seconds);
        const auto framesPerSecond = (probe.frames.load() - framesBefore) / seconds;
        const auto openRss = residentMemory();
        const auto openThreads = threadCount();

        editor.reset();

        std::cout << (bareWindow ? "window:                     a bare one, not the editor\n" : "")
                  << "signal:                     " << (varyingLevel ? "a tone swelling and fading" : "a steady tone") << "\n"
                  << "useOpenGL preference:       " << (openGL ? "on" : "off") << "\n"
                  << "measured for:               " << seconds << " s per phase\n"
                  << "CPU, editor closed:         " << closedCpu << " % of one core\n"
                  << "CPU, editor open:           " << openCpu << " % of one core\n"
                  << "CPU, open minus closed:     " << openCpu - closedCpu << " % of one core\n"
                  << "frames per second (open):   " << framesPerSecond << " (that changed pixels)\n"
                  << "first frame after create:   " << firstFrameMs << " ms (createEditor itself " << createdMs << " ms)\n"
                  << "RSS, editor closed:         " << closedRss << "\n"
                  << "RSS, editor open:           " << openRss << "\n"
                  << "threads, closed / open:     " << closedThreads << " / " << openThreads << "\n";
    }

    processor.reset();
    return 0;
}
