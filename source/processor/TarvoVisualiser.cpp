#include "processor/TarvoVisualiser.h"

namespace
{
    // The queue must hold what arrives between two repaints at the highest host rate
    // and the slowest repaint rate, with room for a message thread that falls behind.
    constexpr int highestHostRate = 192000;
    constexpr int slowestRepaintRate = 5;
    constexpr int repaintIntervalsOfSlack = 3;
    constexpr int queueCapacity = highestHostRate / slowestRepaintRate * repaintIntervalsOfSlack;
}

TarvoVisualiser::TarvoVisualiser (int initialNumChannels)
    : juce::AudioVisualiserComponent (initialNumChannels),
      fifoStorage ((size_t) queueCapacity + 1),
      fifo (queueCapacity + 1) // a juce::AbstractFifo holds one item less than its size
{
}

TarvoVisualiser::~TarvoVisualiser() = default;

//==============================================================================
void TarvoVisualiser::requestFreshRecord (int historyLength) noexcept
{
    // A history of no points would make the base divide by zero when it paints.
    wantedHistoryLength.store (juce::jmax (1, historyLength));
}

void TarvoVisualiser::requestClear() noexcept
{
    clearWanted.store (true);
}

void TarvoVisualiser::requestSamplesPerPoint (int samplesPerPoint) noexcept
{
    wantedSamplesPerPoint.store (samplesPerPoint);
}

void TarvoVisualiser::requestRepaintRate (int framesPerSecond) noexcept
{
    wantedRepaintRate.store (framesPerSecond);
    repaintRateWanted.store (true);
}

//==============================================================================
void TarvoVisualiser::applyPendingWork()
{
    drainQueue();

    if (const auto history = wantedHistoryLength.exchange (0); history > 0)
    {
        setNumChannels (1);
        setBufferSize (history);
        clearWanted.store (true);
    }

    if (const auto samplesPerPoint = wantedSamplesPerPoint.load();
        samplesPerPoint > 0 && samplesPerPoint != getSamplesPerBlock())
        setSamplesPerBlock (samplesPerPoint);

    if (clearWanted.exchange (false))
        clear();

    if (repaintRateWanted.exchange (false))
        setRepaintRate (wantedRepaintRate.load());
}

void TarvoVisualiser::setRepaintRate (int framesPerSecond)
{
    appliedRepaintRate = framesPerSecond;
    juce::AudioVisualiserComponent::setRepaintRate (framesPerSecond);
}

void TarvoVisualiser::timerCallback()
{
    applyPendingWork();
    repaint();
}

int TarvoVisualiser::copyQueuedSamples (float* destination, int maxSamples) const noexcept
{
    int start1, size1, start2, size2;
    fifo.prepareToRead (maxSamples, start1, size1, start2, size2);
    std::copy_n (fifoStorage.data() + start1, size1, destination);
    std::copy_n (fifoStorage.data() + start2, size2, destination + size1);
    return size1 + size2;
}

void TarvoVisualiser::drainQueue()
{
    int start1, size1, start2, size2;
    fifo.prepareToRead (fifo.getNumReady(), start1, size1, start2, size2);
    auto* storage = fifoStorage.data();
    const float* first[] = { storage + start1 };
    const float* second[] = { storage + start2 };
    if (size1 > 0)
        pushBuffer (first, 1, size1);
    if (size2 > 0)
        pushBuffer (second, 1, size2);
    fifo.finishedRead (size1 + size2);
}
