// What the modules do with the user's files when they start: each load runs in a child
// process (TarvoModuleLoader) on a prepared home folder, so that a module that would hang
// or take all memory fails the test instead of stopping the run.
#include "support/DefaultPreferences.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <functional>
#include <iterator>
#include <sys/stat.h>

namespace
{
    // Only a guard against a hang: a load takes well under a second.
    constexpr int watchdogMilliseconds = 60000;

    const char* const formats[] = { "vst2", "vst3" };
    const char* const factoryPresets[] = { "Init.xml", "Master - Light Clipping.xml", "Master - Safety.xml" };

    struct UserFolders
    {
        explicit UserFolders (const TemporaryHome& home) : maker (home.appData().getChildFile ("Velmor")) {}

        juce::File maker;
        juce::File presets = maker.getChildFile ("Tarvo Naught");
        juce::File preferencesFile = maker.getChildFile ("Preferences").getChildFile ("tarvoNaught_prefs.xml");
    };

    /** Loads the module of the format in a child process with the current HOME; true when
        it started and closed normally. */
    bool loadInChild (const char* format)
    {
        juce::ChildProcess child;
        if (! child.start (juce::StringArray { TARVO_MODULE_LOADER, format }))
        {
            ADD_FAILURE() << "could not start " << TARVO_MODULE_LOADER;
            return false;
        }

        if (! child.waitForProcessToFinish (watchdogMilliseconds))
        {
            child.kill();
            ADD_FAILURE() << format << " module did not finish loading: " << child.readAllProcessOutput();
            return false;
        }

        const auto exitCode = child.getExitCode();
        EXPECT_EQ (exitCode, 0u) << format << ": " << child.readAllProcessOutput();
        return exitCode == 0;
    }

    juce::StringArray fileNamesIn (const juce::File& folder)
    {
        juce::StringArray names;
        for (const auto& entry : juce::RangedDirectoryIterator (folder, false))
            names.add (entry.getFile().getFileName());
        names.sort (false);
        return names;
    }
}

TEST (UserFiles, UsersOwnPresetsZipSurvivesTheFirstLoad)
{
    const juce::String archiveText ("the user's own archive");

    for (const auto* format : formats)
    {
        SCOPED_TRACE (format);
        TemporaryHome home;
        const UserFolders folders (home);
        const auto archive = folders.presets.getChildFile ("presets.zip");
        ASSERT_TRUE (folders.presets.createDirectory());
        ASSERT_TRUE (archive.replaceWithText (archiveText));

        ASSERT_TRUE (loadInChild (format));

        auto expected = juce::StringArray (factoryPresets, (int) std::size (factoryPresets));
        expected.add ("presets.zip");
        expected.sort (false);
        EXPECT_EQ (fileNamesIn (folders.presets), expected);
        EXPECT_EQ (archive.loadFileAsString(), archiveText);
    }
}

TEST (UserFiles, PreferencesThatAreNoRegularFileGiveDefaults)
{
    struct Case
    {
        const char* what;
        std::function<bool (const juce::File&)> make;
    };

    const Case cases[] = {
        { "FIFO", [] (const juce::File& file) { return mkfifo (file.getFullPathName().toRawUTF8(), 0600) == 0; } },
        { "link to /dev/zero", [] (const juce::File& file) { return juce::File ("/dev/zero").createSymbolicLink (file, false); } },
    };

    for (const auto& c : cases)
        for (const auto* format : formats)
        {
            SCOPED_TRACE (juce::String (c.what) + ", " + format);
            TemporaryHome home;
            const UserFolders folders (home);
            ASSERT_TRUE (folders.preferencesFile.getParentDirectory().createDirectory());
            ASSERT_TRUE (c.make (folders.preferencesFile));

            EXPECT_TRUE (loadInChild (format));

            // The instance went on with the defaults and, when deleted, put a complete
            // preferences file in the place of what it could not read.
            EXPECT_FALSE (folders.preferencesFile.isSymbolicLink());
            EXPECT_EQ (folders.preferencesFile.loadFileAsString(), defaultPreferencesText);
        }
}
