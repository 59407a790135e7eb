/*
 * Checks that the processor can be built and can process a block while the user's application-data
 * folder is missing. A guard object renames the real folder for the length of the test and puts it
 * back on destruction, also when an ASSERT returns early. The stray locations are checked before
 * and after, so a folder found at the end was made during the test.
 */
#include "AppDataFolder.h"
#include "processor/Tarvo3AudioProcessor.h"

#include <gtest/gtest.h>

namespace
{
    /** Moves the user's application-data folder away while it lives: the shell call,
        which must not create it, then fails. */
    class MissingAppDataFolder
    {
    public:
        MissingAppDataFolder()
            : folder (juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)),
              away (folder.getSiblingFile (folder.getFileName() + "-away"))
        {
            // Stays false when there was no folder or the rename failed, and the destructor then
            // has nothing to undo.
            moved = folder.isDirectory() && folder.moveFileTo (away);
        }

        ~MissingAppDataFolder()
        {
            if (moved)
                away.moveFileTo (folder);
        }

        juce::File folder, away;
        bool moved = false;
    };
}

TEST (WindowsShellFailure, NoFoldersAnywhereAndTheProcessorRunsOnDefaults)
{
    // Where an empty base path would lead: the root of the working drive, or the working folder.
    const auto working = juce::File::getCurrentWorkingDirectory();
    // The first three characters are the drive's root: "C:\work\bin" gives "C:\".
    const juce::File strayMakers[] { juce::File (working.getFullPathName().substring (0, 3)).getChildFile ("Velmor"),
                                     working.getChildFile ("Velmor") };
    for (const auto& stray : strayMakers)
        ASSERT_FALSE (stray.exists()) << stray.getFullPathName();

    MissingAppDataFolder missing;
    ASSERT_TRUE (missing.moved) << missing.folder.getFullPathName();
    EXPECT_EQ (AppDataFolder::getPath(), "");

    {
        // The inner scope destroys the processor before the checks below, so they also cover
        // whatever its destructor writes.
        Tarvo3AudioProcessor processor;
        EXPECT_EQ (processor.presetFolder, juce::File());
        EXPECT_EQ (processor.oversamplingOnline->get(), 2.0f);

        processor.prepareToPlay (48000.0, 512);
        juce::AudioBuffer<float> buffer (2, 512);
        buffer.clear();
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
        EXPECT_EQ (processor.getLatencySamples(), 31);
    }

    for (const auto& stray : strayMakers)
        EXPECT_FALSE (stray.exists()) << stray.getFullPathName();
    EXPECT_FALSE (missing.folder.exists()) << "the shell call created the folder";
}
