/*
 * Checks the latency the processor reports to its host, both when it is prepared again and when
 * the host only flips the offline flag between blocks. A listener registered on the processor
 * counts the announcements, and the tests compare that count with the whole-number latency. The
 * rows of the first test share one processor, so their order is part of what they check.
 */
#include "AudioTestRig.h"

#include <gtest/gtest.h>

namespace
{
    /** Counts the latency changes the processor announces to its host. */
    struct LatencyListener : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
        {
            // The host callback also carries other kinds of change, which must not be counted
            // here.
            if (details.latencyChanged)
                ++changes;
        }
        int changes = 0;
    };

    struct LatencyRow
    {
        int choice;
        bool offline;
        // Halves round up: 59.5 is reported as 60, while 42.125 becomes 42.
        float oversamplerLatency; // fractional, in host samples
        int reported;
    };

    // In the order the test prepares them, so that each row's change (or none) is
    // measured against the row before it; the first row matches what construction
    // reported (choice 2, real-time).
    const LatencyRow latencyRows[] = {
        { 2, false, 31.0f, 31 },     { 2, false, 31.0f, 31 },   { 1, false, 0.0f, 0 },
        { 3, false, 38.0f, 38 },     { 4, false, 41.0f, 41 },   { 5, false, 42.125f, 42 },
        { 6, false, 42.5625f, 43 },  { 1, true, 0.0f, 0 },      { 1, false, 0.0f, 0 },
        { 2, true, 49.0f, 49 },      { 3, true, 59.5f, 60 },    { 4, true, 64.25f, 64 },
        { 5, true, 66.125f, 66 },    { 6, true, 66.875f, 67 },  { 6, true, 66.875f, 67 },
    };
}

TEST (AudioLatency, ReportedRoundedAndOnlyWhenTheWholeNumberChanges)
{
    AudioTestRig rig;
    LatencyListener listener;
    rig.processor.addListener (&listener);

    // Taken from the constructed processor, so that the first row, which also reports 31, expects
    // no announcement.
    auto previous = rig.processor.getLatencySamples();
    for (const auto& row : latencyRows)
    {
        SCOPED_TRACE (juce::String (row.choice) + (row.offline ? " offline" : " real-time"));
        const auto changesBefore = listener.changes;
        // Only the preference for the row's own mode is written; the other keeps the value an
        // earlier row gave it.
        rig.prepare (AudioTestRig::defaultRate, AudioTestRig::defaultBlock, row.offline, row.choice);

        EXPECT_FLOAT_EQ (rig.processor.oversampler->getLatencyInSamples(), row.oversamplerLatency);
        EXPECT_EQ ((int) rig.processor.oversampler->getOversamplingFactor(),
                   Tarvo3AudioProcessor::oversamplingFactorForChoice (row.choice));
        EXPECT_EQ (rig.processor.getLatencySamples(), row.reported);
        // Going from choice 6 (43) to choice 1 offline (0) must announce once; the next row turns
        // real-time but stays at 0, so it must announce nothing.
        const auto expectedChanges = row.reported != previous ? 1 : 0;
        EXPECT_EQ (listener.changes - changesBefore, expectedChanges);
        previous = row.reported;

        // Blocks, a reset and a release re-check the latency but announce nothing new.
        rig.renderConstant (0.0f, 3 * AudioTestRig::defaultBlock);
        rig.processor.reset();
        rig.processor.releaseResources();
        // Still measured from changesBefore, so the total for the row must not have grown since
        // the preparation.
        EXPECT_EQ (listener.changes - changesBefore, expectedChanges);
    }

    // The listener is destroyed before the rig, so it must be unregistered while both exist.
    rig.processor.removeListener (&listener);
}

TEST (AudioLatency, SwitchToOfflineWithoutPreparingRepreparesInTheNextBlock)
{
    AudioTestRig rig;
    LatencyListener listener;
    rig.prepare();
    // Added after the preparation, so the count starts at 0 for the switches below.
    rig.processor.addListener (&listener);
    rig.renderConstant (0.5f, AudioTestRig::defaultBlock);
    ASSERT_EQ (rig.processor.getLatencySamples(), 31);

    // Offline preference 4: 8x with the max-quality filters.
    rig.processor.setNonRealtime (true);
    // No prepare() comes in between, so this one block has to notice the flag, change the
    // oversampler and still deliver its output.
    auto offline = rig.renderConstant (0.5f, AudioTestRig::defaultBlock);
    EXPECT_TRUE (rig.processor.wasNonRealtime);
    EXPECT_EQ ((int) rig.processor.oversampler->getOversamplingFactor(), 8);
    EXPECT_EQ (rig.processor.getLatencySamples(), 64);
    EXPECT_EQ (listener.changes, 1);
    // The work block must have grown with the factor: 8 * 512 = 4096 samples.
    EXPECT_EQ (rig.processor.dryBlock.getNumSamples(), (size_t) (8 * AudioTestRig::defaultBlock));
    EXPECT_FALSE (rig.processor.isSuspended());
    EXPECT_LE (offline.getMagnitude (0, offline.getNumSamples()), 1.0f);

    rig.processor.setNonRealtime (false);
    rig.renderConstant (0.5f, AudioTestRig::defaultBlock);
    EXPECT_FALSE (rig.processor.wasNonRealtime);
    EXPECT_EQ (rig.processor.getLatencySamples(), 31);
    // One announcement for 31 to 64 and one for 64 back to 31.
    EXPECT_EQ (listener.changes, 2);

    rig.processor.removeListener (&listener);
}
