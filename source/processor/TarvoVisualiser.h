#pragma once

#include "processor/VisualiserPoints.h"

#include <juce_audio_utils/juce_audio_utils.h>

#include <atomic>
#include <vector>

/** The processor's waveform display: a juce::AudioVisualiserComponent that the
    editor shows.

    Every call that changes the component's channel record happens on the message
    thread. The audio thread only queues samples into a lock-free FIFO, and the
    preparation and the parameter update only store the settings they want; the
    repaint timer (or applyPendingWork) carries both out before it repaints.

    It draws as the base draws, but a frame repaints only the pixel columns whose points
    changed since the frame before. */
class TarvoVisualiser : public juce::AudioVisualiserComponent
{
public:
    explicit TarvoVisualiser (int initialNumChannels);
    ~TarvoVisualiser() override;

    //==============================================================================
    // Audio thread: lock-free, allocation-free.
    /** Queues one sample per index: sampleAt (i) for i in 0..count-1.
        Samples that do not fit (the message thread has fallen behind) are dropped. */
    template <typename SampleAt>
    void queueSamples (int count, SampleAt&& sampleAt) noexcept
    {
        int start1, size1, start2, size2;
        fifo.prepareToWrite (count, start1, size1, start2, size2);
        auto* storage = fifoStorage.data();
        for (int i = 0; i < size1; ++i)
            storage[start1 + i] = sampleAt (i);
        for (int i = 0; i < size2; ++i)
            storage[start2 + i] = sampleAt (size1 + i);
        fifo.finishedWrite (size1 + size2);
    }

    //==============================================================================
    // Any thread: the wanted settings, applied on the message thread.
    /** A fresh one-channel record of historyLength points, cleared (preparation). */
    void requestFreshRecord (int historyLength) noexcept;
    /** Clears the record (release). */
    void requestClear() noexcept;
    /** The input samples per point (parameter update). */
    void requestSamplesPerPoint (int samplesPerPoint) noexcept;
    /** The repaint rate in frames per second; below 1 stops repainting. */
    void requestRepaintRate (int framesPerSecond) noexcept;

    //==============================================================================
    // Message thread.
    /** Hands the queued samples to the display and applies the wanted settings. */
    void applyPendingWork();
    /** Restarts the repaint timer at 1000 / rate ms (hides the base's, to keep the rate). */
    void setRepaintRate (int framesPerSecond);
    /** The repaint rate last applied. */
    int getRepaintRate() const noexcept { return appliedRepaintRate; }
    /** Copies up to maxSamples of the oldest queued samples without taking them. */
    int copyQueuedSamples (float* destination, int maxSamples) const noexcept;
    /** How many samples the FIFO holds at most. */
    int getQueueCapacity() const noexcept { return fifo.getTotalSize() - 1; }
    /** Reads the points and returns the area whose pixels they changed since the last
        call (all of it the first time): what the repaint timer repaints. */
    juce::RectangleList<int> changedArea();

private:
    /** The base's repaint timer: pending work first, then the repaint of what changed. */
    void timerCallback() override;
    /** Hands everything queued so far to the base's channel record. */
    void drainQueue();
    /** Visible up to a window on the desktop. */
    bool isOnScreen() const;
    /** The base's drawing; while readChannels runs, only collects the points instead. */
    void paintChannel (juce::Graphics&, juce::Rectangle<float> area, const juce::Range<float>* levels,
                       int numLevels, int nextSample) override;
    /** The base's channel records as they stand, read through its own paint. */
    const std::vector<VisualiserPoints::Channel>& readChannels();

    std::vector<float> fifoStorage;
    juce::AbstractFifo fifo;

    std::atomic<int> wantedHistoryLength { 0 }; // 0: no fresh record wanted
    std::atomic<bool> clearWanted { false };
    std::atomic<int> wantedSamplesPerPoint { 0 }; // 0: keep the current one
    std::atomic<int> wantedRepaintRate { 0 };
    std::atomic<bool> repaintRateWanted { false };
    int appliedRepaintRate = 0;

    juce::Image readingSurface { juce::Image::ARGB, 1, 1, true };
    std::vector<VisualiserPoints::Channel> channelsRead;
    size_t channelsReadCount = 0; // while reading
    bool reading = false;
    std::vector<VisualiserPoints::Channel> pointsLastSeen; // by changedArea

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TarvoVisualiser)
};
