#include "AudioTestRig.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The counter must see what the per-block road could do wrong: a new, a malloc from
// the statically linked framework, a buffer made for one block.
TEST (AudioAllocation, CounterSeesNewMallocAndBuffers)
{
    if (! AllocationCounter::seesOperatorNew())
        GTEST_SKIP() << "a sanitizer owns operator new in this build";

    // Volatile pointers, so the compiler cannot drop an allocation it sees freed.
    {
        AllocationCounter counter;
        int* volatile object = new int (1);
        delete object;
        EXPECT_EQ (counter.getCount(), 1u);
    }
    {
        AllocationCounter counter;
        void* volatile memory = std::malloc (16);
        std::free (memory);
        EXPECT_EQ (counter.getCount(), 1u);
    }
    {
        AllocationCounter counter;
        juce::AudioBuffer<float> buffer (1, 512);
        EXPECT_GE (counter.getCount(), 1u);
    }
}

TEST (AudioAllocation, ProcessBlockAllocatesNothing)
{
    if (! AllocationCounter::seesOperatorNew())
        GTEST_SKIP() << "a sanitizer owns operator new in this build";

    struct Row
    {
        int channels;
        int choice;
        bool offline, deltaOn, enabled;
        int blockSize; // the prepared size is 512
    };
    const Row rows[] = {
        { 2, 1, false, false, true, 512 }, { 2, 2, false, false, true, 512 }, { 2, 6, true, true, true, 512 },
        { 1, 3, false, true, true, 100 },  { 2, 2, false, true, false, 4096 }, { 2, 4, true, false, true, 0 },
        { 1, 5, false, false, false, 1 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE ("choice " + juce::String (row.choice) + ", block " + juce::String (row.blockSize));
        AudioTestRig rig (row.channels);
        *rig.processor.delta = row.deltaOn;
        *rig.processor.pluginEnabled = row.enabled;
        rig.prepare (AudioTestRig::defaultRate, AudioTestRig::defaultBlock, row.offline, row.choice);

        juce::AudioBuffer<float> buffer (row.channels, row.blockSize);
        juce::Random noise (2);
        for (int round = 0; round < 4; ++round)
        {
            for (int ch = 0; ch < row.channels; ++ch)
                for (int i = 0; i < row.blockSize; ++i)
                    buffer.setSample (ch, i, 2.0f * noise.nextFloat() - 1.0f);

            // Requests from the message thread are carried out inside the block too.
            if (round == 1)
                rig.processor.restartGainRamps();
            if (round == 2)
                rig.processor.refreshAfterPresetLoad();
            *rig.processor.outGain = (float) round;

            AllocationCounter counter;
            rig.process (buffer);
            EXPECT_EQ (counter.getCount(), 0u) << "round " << round;
        }
    }
}
