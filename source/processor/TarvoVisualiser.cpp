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

    // Only the columns whose points changed: for the rest the screen already shows them.
    if (isOnScreen())
        for (const auto& area : changedArea())
            repaint (area);
}

bool TarvoVisualiser::isOnScreen() const
{
    // Not isShowing: on X11 that asks the server whether the window is minimised, a
    // round trip every frame.
    for (auto* c = static_cast<const juce::Component*> (this); c != nullptr; c = c->getParentComponent())
        if (! c->isVisible())
            return false;
    return getPeer() != nullptr;
}

//==============================================================================
juce::RectangleList<int> TarvoVisualiser::changedArea()
{
    const auto& now = readChannels();
    auto area = VisualiserPoints::changedArea (pointsLastSeen, now, getLocalBounds());
    pointsLastSeen = now;
    return area;
}

const std::vector<VisualiserPoints::Channel>& TarvoVisualiser::readChannels()
{
    // The base keeps its records to itself and shows them only to paintChannel: its paint
    // runs here into a context that draws nothing.
    juce::Graphics nowhere (readingSurface);
    nowhere.reduceClipRegion (juce::Rectangle<int>());
    channelsReadCount = 0;
    reading = true;
    juce::AudioVisualiserComponent::paint (nowhere);
    reading = false;
    channelsRead.resize (channelsReadCount);
    return channelsRead;
}

void TarvoVisualiser::paintChannel (juce::Graphics& g, juce::Rectangle<float> area, const juce::Range<float>* levels,
                                    int numLevels, int nextSample)
{
    if (! reading)
        return juce::AudioVisualiserComponent::paintChannel (g, area, levels, numLevels, nextSample);

    if (numLevels <= 0)
        return;

    if (channelsReadCount == channelsRead.size())
        channelsRead.emplace_back();

    auto& channel = channelsRead[channelsReadCount++];
    channel.area = area;
    channel.levels.resize ((size_t) numLevels);
    for (int i = 0; i < numLevels; ++i)
        channel.levels[(size_t) i] = levels[(nextSample + i) % numLevels];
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
