#include "AudioTestRig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// Blocks (with preparations and mode switches between them, as a host does) on one
// thread, while the message thread asks for gain restarts and after-load refreshes,
// swaps the state and repaints the visualiser. Built with ThreadSanitizer by
// scripts/tsan; in other builds it checks that nothing breaks.
TEST (AudioThreading, BlocksRunWhileTheMessageThreadWorks)
{
    constexpr int blocksPerRound = 60;
    constexpr int blockSize = 256;
    constexpr int dispatchMilliseconds = 2;
    constexpr juce::uint32 runMilliseconds = 400; // long enough for many repaint-timer callbacks

    AudioTestRig rig;
    auto& processor = rig.processor;
    auto& visualiser = *processor.visualiser;
    visualiser.setSize (200, 80);
    rig.prepare (AudioTestRig::defaultRate, blockSize);

    std::atomic<bool> stop { false };
    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::Random noise (3);
        for (int round = 0; ! stop; ++round)
        {
            // The host's own thread prepares between blocks, never during one; every
            // other round the mode switches without a preparation instead.
            if (round % 2 == 0)
                rig.prepare (AudioTestRig::defaultRate, blockSize, round % 4 == 0, 0);
            else
                processor.setNonRealtime (! processor.isNonRealtime());

            for (int b = 0; b < blocksPerRound; ++b)
            {
                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < blockSize; ++i)
                        buffer.setSample (ch, i, noise.nextFloat() * 2.0f - 1.0f);
                rig.process (buffer);
            }
        }
    });

    juce::Image image (juce::Image::ARGB, 200, 80, true);
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    int iterations = 0;
    for (const auto end = juce::Time::getMillisecondCounter() + runMilliseconds; juce::Time::getMillisecondCounter() < end;)
    {
        processor.restartGainRamps();
        processor.refreshAfterPresetLoad();
        juce::MemoryBlock current;
        processor.getStateInformation (current);
        processor.setStateInformation (state.getData(), (int) state.getSize());
        visualiser.applyPendingWork();
        juce::Graphics g (image);
        visualiser.paint (g);
        // Lets the visualiser's own repaint timer fire too, and paces the loop.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (dispatchMilliseconds);
        ++iterations;
    }
    stop = true;
    audio.join();
    EXPECT_GT (iterations, 0);
}
