#include "processor/TarvoVisualiser.h"
#include "support/ImageDifference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace
{
    const juce::Colour background { 0xff131314 };
    const juce::Colour waveform { 0xff6d4dff };

    /** The framework's visualiser and ours, fed the same samples. */
    struct Pair
    {
        Pair (int width, int height, int points, int samplesPerPoint) : ours (1), reference (1)
        {
            for (juce::AudioVisualiserComponent* v : { (juce::AudioVisualiserComponent*) &ours, &reference })
            {
                v->setSize (width, height);
                v->setBufferSize (points);
                v->setSamplesPerBlock (samplesPerPoint);
            }
            ours.setColours (background, waveform);
            reference.setColours (background, waveform);
            screen = juce::Image (juce::Image::ARGB, width, height, true);
        }

        void feed (int count, const std::function<float (int)>& sampleAt)
        {
            std::vector<float> samples ((size_t) count);
            for (int i = 0; i < count; ++i)
                samples[(size_t) i] = sampleAt (fed + i);
            fed += count;

            // In pieces the queue holds, as the repaint timer would drain them.
            for (int start = 0; start < count; start += ours.getQueueCapacity())
            {
                ours.queueSamples (juce::jmin (ours.getQueueCapacity(), count - start),
                                   [&] (int i) { return samples[(size_t) (start + i)]; });
                ours.applyPendingWork();
            }
            const float* channels[] = { samples.data() };
            reference.pushBuffer (channels, 1, count);
        }

        static juce::Image picture (juce::Component& c)
        {
            juce::Image image (juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
            juce::Graphics g (image);
            c.paint (g);
            return image;
        }

        /** What a frame of the repaint timer leaves on screen: only the changed area painted anew. */
        void repaintChanged()
        {
            juce::Graphics g (screen);
            if (g.reduceClipRegion (ours.changedArea()))
                ours.paint (g);
        }

        TarvoVisualiser ours;
        juce::AudioVisualiserComponent reference;
        juce::Image screen;
        int fed = 0;
    };

    constexpr float twoPi = juce::MathConstants<float>::twoPi;
}

// A frame repaints only the columns whose points changed; what the screen then shows
// must be the framework's whole picture, frame after frame, for calm and for wild
// material, with fewer and with more points than pixel columns, with levels beyond full
// scale, and when the record is made anew.
TEST (VisualiserPicture, RepaintingWhatChangedShowsTheFrameworksPicture)
{
    std::mt19937 random (7);
    std::uniform_real_distribution<float> noise (-1.0f, 1.0f);

    struct Case
    {
        const char* name;
        int width, height, points, samplesPerPoint, samples;
        std::function<float (int)> signal;
    };
    const std::vector<Case> cases {
        { "silence", 840, 440, 512, 2400, 512 * 2400, [] (int) { return 0.0f; } },
        { "clipped tone, record half full", 840, 440, 512, 2400, 256 * 2400,
          [] (int i) { return juce::jlimit (-0.98f, 0.98f, 1.2f * std::sin (twoPi * 110.0f * (float) i / 48000.0f)); } },
        { "tone in bursts", 840, 440, 512, 100, 600 * 100,
          [] (int i) { return (i / 1700) % 3 == 0 ? 0.9f * std::sin (twoPi * (float) i / 37.0f) : 0.05f * std::sin ((float) i); } },
        { "noise, every point apart", 840, 440, 512, 2, 700 * 2, [&] (int) { return noise (random); } },
        { "more points than columns", 300, 200, 1024, 3, 1100 * 3,
          [&] (int i) { return 0.7f * std::sin ((float) i * 0.01f) + 0.2f * noise (random); } },
        { "beyond full scale", 400, 150, 64, 50, 80 * 50, [] (int i) { return 1.6f * std::sin ((float) i * 0.004f); } },
    };

    constexpr int framesPerCase = 6;
    constexpr int clipEdgeRounding = 2; // the framework's edge pixels where a repaint region ends

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        Pair pair (c.width, c.height, c.points, c.samplesPerPoint);
        pair.feed (c.samples, c.signal);
        pair.repaintChanged();
        EXPECT_EQ (largestColourDifference (pair.screen, Pair::picture (pair.reference)), 0) << "first frame";

        for (int frame = 0; frame < framesPerCase; ++frame)
        {
            pair.feed (c.samples / (7 * (frame + 1)), c.signal);
            pair.repaintChanged();
            EXPECT_LE (largestColourDifference (pair.screen, Pair::picture (pair.reference)), clipEdgeRounding)
                << "after " << pair.fed << " samples";
        }

        // Nothing new: nothing to repaint. A fresh record: everything.
        EXPECT_TRUE (pair.ours.changedArea().isEmpty());
        pair.ours.setBufferSize (c.points / 2 + 1);
        EXPECT_TRUE (pair.ours.changedArea().containsRectangle (pair.ours.getLocalBounds()));
    }
}
