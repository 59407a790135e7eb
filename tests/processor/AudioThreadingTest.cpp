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
    constexpr int rounds = 6;
    constexpr int blocksPerRound = 60;
    constexpr int blockSize = 256;

    AudioTestRig rig;
    auto& processor = rig.processor;
    auto& visualiser = *processor.visualiser;
    visualiser.setSize (200, 80);
    rig.prepare (AudioTestRig::defaultRate, blockSize);

    std::atomic<bool> audioDone { false };
    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::Random noise (3);
        for (int round = 0; round < rounds; ++round)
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
        audioDone = true;
    });

    juce::Image image (juce::Image::ARGB, 200, 80, true);
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    int iterations = 0;
    while (! audioDone)
    {
        processor.restartGainRamps();
        processor.refreshAfterPresetLoad();
        juce::MemoryBlock current;
        processor.getStateInformation (current);
        processor.setStateInformation (state.getData(), (int) state.getSize());
        visualiser.applyPendingWork();
        juce::Graphics g (image);
        visualiser.paint (g);
        ++iterations;
    }
    audio.join();
    EXPECT_GT (iterations, 0);
}
