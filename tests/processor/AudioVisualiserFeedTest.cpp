#include "AudioTestRig.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    /** A prepared rig whose fade-in is over and whose queue is empty, so that the next
        block's output (the input, at choice 1, below the knee) is what the queue gets. */
    void prepareSteady (AudioTestRig& rig)
    {
        *rig.processor.clipGuard = false;
        rig.prepare (AudioTestRig::defaultRate, AudioTestRig::defaultBlock, false, 1);
        rig.renderConstant (0.0f, 2 * AudioTestRig::defaultBlock);
        rig.processor.visualiser->applyPendingWork();
    }

    std::vector<float> queued (TarvoVisualiser& visualiser)
    {
        std::vector<float> samples ((size_t) visualiser.getQueueCapacity());
        samples.resize ((size_t) visualiser.copyQueuedSamples (samples.data(), (int) samples.size()));
        return samples;
    }
}

// The louder channel's signed sample, ties to the second channel; mono feeds channel 0.
TEST (AudioVisualiserFeed, LouderChannelAfterAllProcessing)
{
    struct Row
    {
        float left, right, stereoFeed;
    };
    const Row rows[] = {
        { 0.5f, -0.7f, -0.7f }, { -0.5f, 0.5f, 0.5f }, { 0.8f, 0.1f, 0.8f }, { 0.0f, 0.0f, 0.0f }, { -0.3f, 0.3f, 0.3f },
    };

    for (const auto channels : { 2, 1 })
    {
        AudioTestRig rig (channels);
        prepareSteady (rig);
        juce::AudioBuffer<float> block (channels, (int) std::size (rows));
        for (int i = 0; i < block.getNumSamples(); ++i)
        {
            block.setSample (0, i, rows[i].left);
            if (channels == 2)
                block.setSample (1, i, rows[i].right);
        }
        rig.process (block);

        const auto feed = queued (*rig.processor.visualiser);
        ASSERT_EQ (feed.size(), std::size (rows));
        for (size_t i = 0; i < feed.size(); ++i)
            EXPECT_EQ (feed[i], channels == 2 ? rows[i].stereoFeed : rows[i].left) << channels << " channels, row " << i;
    }
}

TEST (AudioVisualiserFeed, FeedIsTakenAfterTheClipGuard)
{
    AudioTestRig rig;
    prepareSteady (rig);
    *rig.processor.clipGuard = true;
    *rig.processor.outGain = 12.0f;
    rig.renderConstant (0.9f, 4 * AudioTestRig::defaultBlock);
    EXPECT_EQ (queued (*rig.processor.visualiser).back(), 1.0f);
}

TEST (AudioVisualiserFeed, SamplesPerPointFollowRateAndZoom)
{
    struct Row
    {
        double rate;
        float normalisedZoom;
        int samplesPerPoint;
    };
    const Row rows[] = { { 44100.0, 0.0f, 110 }, { 48000.0, 0.5f, 2400 }, { 96000.0, 1.0f, 19200 }, { 44100.0, 0.5f, 2205 } };

    for (const auto& row : rows)
    {
        AudioTestRig rig;
        rig.prepare (row.rate);
        rig.processor.visualizerZoom->setValueNotifyingHost (row.normalisedZoom);
        rig.renderConstant (0.0f, AudioTestRig::defaultBlock);
        EXPECT_EQ ((int) rig.processor.getVisualiserSamplesPerPoint(), row.samplesPerPoint);
        rig.processor.visualiser->applyPendingWork();
        EXPECT_EQ (rig.processor.visualiser->getSamplesPerBlock(), row.samplesPerPoint) << row.rate;
    }
}

// The settings reach the component only on the message thread: the queue, the repaint
// rate and the fresh record wait for applyPendingWork.
TEST (AudioVisualiserFeed, SettingsWaitForTheMessageThread)
{
    AudioTestRig rig;
    auto& visualiser = *rig.processor.visualiser;
    EXPECT_EQ (visualiser.getRepaintRate(), 40);

    *rig.processor.visualizerRefreshRate = 60.0f;
    rig.prepare (192000.0);
    EXPECT_EQ (rig.processor.visualiserFps, 60);
    EXPECT_EQ (visualiser.getRepaintRate(), 40);
    visualiser.applyPendingWork();
    EXPECT_EQ (visualiser.getRepaintRate(), 60);
    EXPECT_EQ (visualiser.getSamplesPerBlock(), 192000 / 100 * 5);

    // The queue holds more than the slowest repaint interval at the highest rate, and
    // drops what does not fit while the message thread is away.
    EXPECT_GE (visualiser.getQueueCapacity(), 192000 / 5);
    rig.renderConstant (0.1f, 192000, 4 * AudioTestRig::defaultBlock);
    EXPECT_EQ ((int) queued (visualiser).size(), visualiser.getQueueCapacity());
    visualiser.applyPendingWork();
    EXPECT_TRUE (queued (visualiser).empty());

    // Painting the drained record works at any size, even before the editor shows it.
    visualiser.setSize (300, 100);
    juce::Image image (juce::Image::ARGB, 300, 100, true);
    juce::Graphics g (image);
    visualiser.paint (g);
    EXPECT_EQ (image.getPixelAt (0, 0).getARGB(), juce::Colours::black.getARGB());
}
