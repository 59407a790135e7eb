#include "processor/Tarvo3AudioProcessor.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

TEST (ProcessorObject, FixedAnswers)
{
    TemporaryHome home;
    Tarvo3AudioProcessor processor;
    EXPECT_EQ (processor.getName(), "Tarvo Naught");
    EXPECT_EQ (processor.getNumPrograms(), 1);
}
