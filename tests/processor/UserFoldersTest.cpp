/*
 * Follows the processor's dealings with the user's disk: the folders and factory presets that
 * construction installs, the preferences it reads then and writes back on destruction, and the XML
 * file reader by itself. Expected paths are worked out from the temporary home without asking the
 * processor. Where the write-back matters, the processor lives in an inner scope and the files are
 * examined after it. Tests with a read-only folder prepare it first, then give up root's rights,
 * then construct the processor. The preferences table pairs each input text with the values it
 * gives and the exact file left behind.
 */
#include "processor/Tarvo3AudioProcessor.h"
#include "processor/StoredInput.h"
#include "support/DefaultPreferences.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <pwd.h>
#include <unistd.h>

namespace
{
    // Kept in sorted order, because the lists are compared element by element with the sorted
    // result of fileNamesIn.
    const char* const factoryPresets[] = { "Init.xml", "Master - Light Clipping.xml", "Master - Safety.xml" };

    // Lists files and folders directly inside, not deeper. A folder that does not exist gives an
    // empty list, which the blocked maker folder below relies on.
    juce::StringArray fileNamesIn (const juce::File& folder)
    {
        juce::StringArray names;
        for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
            names.add (entry.getFile().getFileName());
        // Directory order is arbitrary, so the names are sorted for comparison; false makes the
        // sort case-sensitive.
        names.sort (false);
        return names;
    }

    juce::StringArray factoryPresetNames()
    {
        return juce::StringArray (factoryPresets, (int) std::size (factoryPresets));
    }

    /** Folder paths under the temporary home's application-data folder. */
    struct UserFolders
    {
        explicit UserFolders (const TemporaryHome& home) : maker (home.appData().getChildFile ("Velmor")) {}

        // Has to stay the first member: the paths below are derived from it, and members are
        // initialised in order of declaration. Nothing is created on disk here.
        juce::File maker;
        juce::File presets = maker.getChildFile ("Tarvo Naught");
        juce::File preferences = maker.getChildFile ("Preferences");
        juce::File preferencesFile = preferences.getChildFile ("tarvoNaught_prefs.xml");
    };

    /** Takes away the root user's exemption from file permissions while it lives: JUCE's
        hasWriteAccess answers true for root on any existing path, so only another
        effective user meets a read-only folder. Does nothing for other users. */
    class ScopedUnprivilegedUser
    {
    public:
        ScopedUnprivilegedUser()
        {
            if (geteuid() != 0)
                return;

            const auto* nobody = getpwnam ("nobody");
            // The group goes first, because after the effective user has changed the process may
            // no longer set its group. Only the effective IDs change, which lets the destructor
            // return to root.
            dropped = nobody != nullptr && setegid (nobody->pw_gid) == 0 && seteuid (nobody->pw_uid) == 0;
        }

        ~ScopedUnprivilegedUser()
        {
            // The reverse order of the constructor: the process has to be root again before it may
            // restore the group.
            if (dropped && seteuid (0) == 0)
                setegid (0);
        }

        // True for an ordinary user as well, for whom nothing was dropped. Tests assert it so that
        // a run as root in which the change failed stops instead of meeting a folder it can write
        // to.
        bool isUnprivileged() const { return geteuid() != 0; }

    private:
        bool dropped = false;
    };
}

//==============================================================================
TEST (UserFolders, FirstConstructionInstallsTheFactoryPresetsAndDefaultPreferences)
{
    TemporaryHome home;
    const UserFolders folders (home);

    {
        Tarvo3AudioProcessor processor;
        EXPECT_EQ (processor.presetFolder, folders.presets);
        EXPECT_EQ (processor.preferencesFolder, folders.preferences);
        EXPECT_EQ (processor.preferencesFile, folders.preferencesFile);

        EXPECT_EQ (fileNamesIn (folders.presets), factoryPresetNames());
        // The whole content of the maker folder is compared, so a stray file left by the
        // installation would fail here.
        EXPECT_EQ (fileNamesIn (folders.maker), juce::StringArray ({ "Preferences", "Tarvo Naught" }));
        EXPECT_EQ (folders.preferencesFile.loadFileAsString(), defaultPreferencesText);

        // Each preset is one element of 56 attributes, its lines ending in LF alone.
        for (const auto* name : factoryPresets)
        {
            const auto text = folders.presets.getChildFile (name).loadFileAsString();
            EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<TARVOSETTINGS ")) << name;
            EXPECT_FALSE (text.containsChar ('\r')) << name;
            const auto element = juce::parseXML (text);
            ASSERT_NE (element, nullptr) << name;
            EXPECT_EQ (element->getNumAttributes(), 56) << name;
        }
    }

    // Destruction writes the same values back.
    EXPECT_EQ (folders.preferencesFile.loadFileAsString(), defaultPreferencesText);
}

TEST (UserFolders, FactoryPresetsComeBackOnlyWhenNoPresetLiesDirectlyInTheFolder)
{
    struct Case
    {
        const char* name;
        const char* existingFile; // relative to the preset folder
        juce::StringArray expected;
    };

    // Puts the additional name in its sorted place: "Mine" comes after the two names beginning
    // with "Master", and "readme.txt" after all of them.
    auto withFactory = [] (const char* extra)
    {
        auto names = factoryPresetNames();
        names.add (extra);
        names.sort (false);
        return names;
    };

    // An .xml file directly in the folder counts as a preset whatever it contains, so notes.xml
    // alone prevents the installation. Mine/Loud.xml lies one level down and does not count. A
    // file called presets.zip neither prevents the installation nor is altered by it.
    const Case cases[] = {
        { "OnlyInASubfolder", "Mine/Loud.xml", withFactory ("Mine") },
        { "UnrelatedXmlFile", "notes.xml", juce::StringArray ("notes.xml") },
        { "OtherFilesOnly", "readme.txt", withFactory ("readme.txt") },
        { "UsersOwnArchive", "presets.zip", withFactory ("presets.zip") },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TemporaryHome home;
        const UserFolders folders (home);
        // The parent is created below because the file may lie in a subfolder. This also means
        // that the preset folder exists before the processor does.
        const auto existing = folders.presets.getChildFile (c.existingFile);
        ASSERT_TRUE (existing.getParentDirectory().createDirectory());
        ASSERT_TRUE (existing.replaceWithText ("not a preset, nor an archive"));

        Tarvo3AudioProcessor processor;
        EXPECT_EQ (fileNamesIn (folders.presets), c.expected);
        EXPECT_EQ (existing.loadFileAsString(), "not a preset, nor an archive");
    }
}

TEST (UserFolders, ReadOnlyApplicationDataFolderLeavesEverythingUntouched)
{
    TemporaryHome home;
    const UserFolders folders (home);
    ASSERT_TRUE (home.appData().createDirectory());
    ASSERT_TRUE (home.appData().setReadOnly (true));

    {
        // Comes after the folder is prepared, which may need the rights given up here, and before
        // the processor, so that the processor's destructor also runs without them.
        ScopedUnprivilegedUser user;
        ASSERT_TRUE (user.isUnprivileged());

        Tarvo3AudioProcessor processor;
        EXPECT_EQ (processor.presetFolder, folders.presets);
        // Both preference paths stay empty, although the preset path is set. When only the
        // preferences folder cannot be created, as in a later test, its path is set and just the
        // file stays empty.
        EXPECT_EQ (processor.preferencesFolder, juce::File());
        EXPECT_EQ (processor.preferencesFile, juce::File());
        EXPECT_EQ (processor.visualizerRefreshRate->get(), 40.0f);
    }

    // Examined after the processor has gone, so that anything written by its destructor would show
    // too.
    EXPECT_TRUE (fileNamesIn (home.appData()).isEmpty());
}

TEST (UserFolders, FileWhereAFolderBelongsStopsTheRestAndSurvives)
{
    // A regular file cannot be replaced by a folder, whoever asks.
    struct Case
    {
        const char* name;
        bool blockMakerFolder;
        juce::StringArray expectedPresets;
    };

    // A file in place of the maker folder leaves no room for anything below it, so no presets
    // appear. A file in place of the preferences folder stops only the preferences, and the
    // factory presets are still installed.
    const Case cases[] = {
        { "MakerFolder", true, {} },
        { "PreferencesFolder", false, factoryPresetNames() },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TemporaryHome home;
        const UserFolders folders (home);
        const auto blocker = c.blockMakerFolder ? folders.maker : folders.preferences;
        ASSERT_TRUE (blocker.getParentDirectory().createDirectory());
        ASSERT_TRUE (blocker.replaceWithText ("in the way"));

        {
            Tarvo3AudioProcessor processor;
            EXPECT_EQ (processor.presetFolder, folders.presets);
            EXPECT_EQ (fileNamesIn (folders.presets), c.expectedPresets);
            // With no preferences to read, the parameter stands at its default.
            EXPECT_EQ (processor.showTooltips->get(), true);
        }

        // Construction and destruction have both had their chance to replace the file by now.
        EXPECT_EQ (blocker.loadFileAsString(), "in the way");
    }
}

TEST (UserFolders, PreferencesFolderThatCannotBeCreatedIsNeitherReadNorWritten)
{
    TemporaryHome home;
    const UserFolders folders (home);
    ASSERT_TRUE (folders.presets.createDirectory());
    // A preset already in the folder means that no factory presets are due, which leaves the
    // preferences as the only thing to create.
    ASSERT_TRUE (folders.presets.getChildFile ("Mine.xml").replaceWithText ("<TARVOSETTINGS/>"));
    // The preset folder has to be writable for the other user as well, so that the maker folder
    // alone refuses.
    ASSERT_TRUE (folders.presets.setReadOnly (false));
    ASSERT_TRUE (folders.maker.setReadOnly (true));

    {
        ScopedUnprivilegedUser user;
        ASSERT_TRUE (user.isUnprivileged());

        Tarvo3AudioProcessor processor;
        // The path is known but the folder could not be made, and the empty file below marks that
        // there is nothing to read or write.
        EXPECT_EQ (processor.preferencesFolder, folders.preferences);
        EXPECT_EQ (processor.preferencesFile, juce::File());
    }

    EXPECT_EQ (fileNamesIn (folders.maker), juce::StringArray ("Tarvo Naught"));
}

//==============================================================================
struct PreferencesCase
{
    const char* name;
    const char* text;
    // Plain values: frames per second, then the two oversampling choices from 1 to 6. The next
    // three are normalised.
    float refreshRate, online, offline;
    float showTooltips, useOpenGL, visualiserIsEnabled; // normalised values
    // Two to the power of the online choice less one: choice 2 gives 2, choice 6 gives 32.
    size_t oversamplingFactor;                            // of the first oversampler
    const char* writtenBack;                              // the file after destruction
};

class PreferencesTable : public ::testing::TestWithParam<PreferencesCase> {};

// A factor of 32 can only appear if the file was read before the oversampler was built, and the
// row with offline choice 6 still expects 2, so the online choice alone decides. The file is
// compared after the inner scope, once the destructor has written it.
TEST_P (PreferencesTable, AreReadBeforeTheFirstOversamplerAndWrittenBackWhole)
{
    const auto& c = GetParam();
    TemporaryHome home;
    const UserFolders folders (home);
    ASSERT_TRUE (folders.preferences.createDirectory());
    ASSERT_TRUE (folders.preferencesFile.replaceWithData (c.text, std::strlen (c.text))); // bytes as they stand

    {
        Tarvo3AudioProcessor processor;
        EXPECT_EQ (processor.visualizerRefreshRate->get(), c.refreshRate);
        EXPECT_EQ (processor.oversamplingOnline->get(), c.online);
        EXPECT_EQ (processor.oversamplingOffline->get(), c.offline);

        // Goes through the base class, where getValue is public. The switches' own get() returns a
        // bool and would hide a fraction such as 0.7.
        const auto normalised = [] (juce::AudioProcessorParameter* p) { return p->getValue(); };
        EXPECT_EQ (normalised (processor.showTooltips), c.showTooltips);
        EXPECT_EQ (normalised (processor.useOpenGL), c.useOpenGL);
        EXPECT_EQ (normalised (processor.visualiserIsEnabled), c.visualiserIsEnabled);

        ASSERT_NE (processor.oversampler, nullptr);
        EXPECT_EQ (processor.oversampler->getOversamplingFactor(), c.oversamplingFactor);
        EXPECT_EQ (processor.visualiserFps, (int) c.refreshRate);
    }

    EXPECT_EQ (folders.preferencesFile.loadFileAsString(), c.writtenBack);
}

namespace
{
    // The text to be replaced must match the default preferences character for character. If it is
    // not found, the result is the unchanged defaults and the case expects the wrong file.
    std::string defaultsWith (const char* from, const char* to)
    {
        return juce::String (defaultPreferencesText).replace (from, to).toStdString();
    }

    // The table below keeps only pointers into these strings, so they have to live as long as the
    // tests run. A choice is stored as (choice - 1) / 5: 4 stands as 0.6, 2 as 0.2 and 6 as 1.0.
    const std::string offlineSix = defaultsWith ("oversamplingOffline=\"0.6000000238418579\"", "oversamplingOffline=\"1.0\"");
    const std::string onlineSix = defaultsWith ("oversamplingOnline=\"0.2000000029802322\"", "oversamplingOnline=\"1.0\"");
    const std::string tooltipsOff = defaultsWith ("showTooltips=\"1\"", "showTooltips=\"0\"");
    // (33 - 5) / 55 = 0.509, where the default of 40 gives 35 / 55 = 0.636.
    const std::string refresh33 = defaultsWith ("visualizerRefreshRate=\"0.6363636255264282\"", "visualizerRefreshRate=\"0.5090909004211426\"");

    // Held to the ranges: 5 frames per second and choices 6 and 1. The shorter numbers
    // also move the line wraps.
    const char* const heldToRange =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "\r\n"
        "<TarvoNaughtPrefs pluginVersion=\"3.5.2\" visualizerRefreshRate=\"0.0\" oversamplingOnline=\"1.0\"\r\n"
        "                  oversamplingOffline=\"0.0\" showTooltips=\"1\" useOpenGL=\"1\" visualiserIsEnabled=\"1\"/>\r\n";
}

// Text that is refused leaves the defaults, and destruction then writes those over the file. Half
// of the refresh range is 5 + 0.5 * 55 = 32.5, which snaps to 33 and is written back as such. A
// switch of 0.7 stays 0.7 in the processor but is written as 1, so the file equals the defaults.
// In the last row nan reads as 0 and gives 5 frames, 7 is held to 1 and gives choice 6, and -inf
// is held to 0 and gives choice 1. Unknown attributes are not carried over.
INSTANTIATE_TEST_SUITE_P (
    UserFolders, PreferencesTable,
    ::testing::Values (
        PreferencesCase { "Defaults", defaultPreferencesText, 40, 2, 4, 1, 1, 1, 2, defaultPreferencesText },
        PreferencesCase { "OfflineChoiceSix", offlineSix.c_str(), 40, 2, 6, 1, 1, 1, 2, offlineSix.c_str() },
        PreferencesCase { "OnlineChoiceSixGovernsTheFirstOversampler", onlineSix.c_str(), 40, 6, 4, 1, 1, 1, 32, onlineSix.c_str() },
        PreferencesCase { "TagInAnotherLetterCase", R"(<TARVONAUGHTPREFS showTooltips="0"/>)", 40, 2, 4, 0, 1, 1, 2, tooltipsOff.c_str() },
        PreferencesCase { "OtherTagIsIgnoredAndReplaced", R"(<OtherPrefs showTooltips="0" oversamplingOnline="1.0"/>)",
                          40, 2, 4, 1, 1, 1, 2, defaultPreferencesText },
        PreferencesCase { "NotXmlIsIgnoredAndReplaced", "tooltips off, please", 40, 2, 4, 1, 1, 1, 2, defaultPreferencesText },
        PreferencesCase { "NotUtf8IsIgnoredAndReplaced", "<TarvoNaughtPrefs showTooltips=\"0\" x=\"\xF0", 40, 2, 4, 1, 1, 1, 2,
                          defaultPreferencesText },
        PreferencesCase { "ContentIsNotRead", "<TarvoNaughtPrefs showTooltips=\"0\"><?x?>hangs JUCE's content parser</TarvoNaughtPrefs>",
                          40, 2, 4, 0, 1, 1, 2, tooltipsOff.c_str() },
        PreferencesCase { "ByteOrderMarkIsRead", "\xEF\xBB\xBF<TarvoNaughtPrefs showTooltips=\"0\"/>", 40, 2, 4, 0, 1, 1, 2,
                          tooltipsOff.c_str() },
        PreferencesCase { "MissingAttributesTakeTheirDefaults", R"(<TarvoNaughtPrefs showTooltips="0" extra="7"/>)",
                          40, 2, 4, 0, 1, 1, 2, tooltipsOff.c_str() },
        PreferencesCase { "HandWrittenFractionCountsAsOn", R"(<TarvoNaughtPrefs showTooltips="0.7"/>)",
                          40, 2, 4, 0.7f, 1, 1, 2, defaultPreferencesText },
        PreferencesCase { "HalfwayRefreshRateSnapsToWholeFrames", R"(<TarvoNaughtPrefs visualizerRefreshRate="0.5"/>)",
                          33, 2, 4, 1, 1, 1, 2, refresh33.c_str() },
        PreferencesCase { "BadNumbersStayInRange",
                          R"(<TarvoNaughtPrefs visualizerRefreshRate="nan" oversamplingOnline="7" oversamplingOffline="-inf" useOpenGL="5"/>)",
                          5, 6, 1, 1, 1, 1, 32, heldToRange }),
    [] (const auto& caseInfo) { return std::string (caseInfo.param.name); });

//==============================================================================
TEST (UserFolders, XmlFileReaderTakesOnlyWhatIsSafe)
{
    TemporaryHome home;
    const auto file = home.get().getChildFile ("Preset.xml");
    const auto read = [&file] (const void* bytes, size_t numBytes)
    {
        // An ASSERT would not compile here, since it returns without a value and this lambda has
        // to return the element. Each call overwrites the same file.
        EXPECT_TRUE (file.replaceWithData (bytes, numBytes));
        return StoredInput::readXmlFile (file);
    };
    const auto readText = [&read] (const char* text) { return read (text, std::strlen (text)); };

    const auto preset = readText ("<TARVOSETTINGS presetName=\"Mine\" inGain=\"1.0\"/>");
    ASSERT_NE (preset, nullptr);
    EXPECT_EQ (preset->getStringAttribute ("presetName"), "Mine");

    // UTF-16 with a byte-order mark, as some editors save it.
    const juce::String text ("<TARVOSETTINGS presetName=\"Wide\"/>");
    juce::MemoryOutputStream utf16;
    // writeShort stores the low byte first, so the mark lies in the file as FF FE and announces
    // little-endian UTF-16.
    utf16.writeShort ((short) 0xfeff);
    // The text is plain ASCII, so each character fits one 16-bit unit and needs no surrogate pair.
    for (auto c : text)
        utf16.writeShort ((short) c);
    const auto wide = read (utf16.getData(), utf16.getDataSize());
    ASSERT_NE (wide, nullptr);
    EXPECT_EQ (wide->getStringAttribute ("presetName"), "Wide");

    EXPECT_EQ (readText ("<TARVOSETTINGS presetName=\"\xEB"), nullptr);      // a lead byte at the end
    EXPECT_EQ (readText ("<TARVOSETTINGS presetName=\"\xFF\"/>"), nullptr); // no UTF-8 at all
    EXPECT_EQ (readText (""), nullptr);
    // A missing file gives the same null as text that cannot be read; the caller is not told which
    // it was.
    EXPECT_EQ (StoredInput::readXmlFile (home.get().getChildFile ("Missing.xml")), nullptr);

    const auto withContent = readText ("<TARVOSETTINGS inGain=\"1.0\"><?x?>b</TARVOSETTINGS>");
    ASSERT_NE (withContent, nullptr);
    // The element keeps its attributes, while everything between its start and end tags is left
    // out.
    EXPECT_EQ (withContent->getNumChildElements(), 0);
}

TEST (UserFolders, XmlFileReaderOpensOnlyRegularFilesUpToTheBound)
{
    TemporaryHome home;
    const auto preset = home.get().getChildFile ("Preset.xml");
    ASSERT_TRUE (preset.replaceWithText ("<TARVOSETTINGS presetName=\"Mine\"/>"));
    const auto link = home.get().getChildFile ("Link.xml");
    // The false means that an existing file at the link's path is not to be overwritten.
    ASSERT_TRUE (preset.createSymbolicLink (link, false));

    // A file of exactly the bound is read, one byte more is not.
    const auto paddedTo = [&home] (const char* name, size_t size)
    {
        // White space after the root element is valid XML, so the size alone decides the outcome.
        // The text is ASCII, which makes characters equal to bytes; the element takes 16 of them,
        // so size must not be smaller.
        juce::String text ("<TARVOSETTINGS/>");
        text += juce::String::repeatedString (" ", (int) (size - (size_t) text.length()));
        const auto file = home.get().getChildFile (name);
        EXPECT_TRUE (file.replaceWithText (text));
        return file;
    };

    // A link is followed to the file it names, and that is a regular one. The folder in the last
    // check is not, so it yields null.
    EXPECT_NE (StoredInput::readXmlFile (link), nullptr);
    EXPECT_NE (StoredInput::readXmlFile (paddedTo ("Largest.xml", StoredInput::maximumFileSize)), nullptr);
    EXPECT_EQ (StoredInput::readXmlFile (paddedTo ("TooLarge.xml", StoredInput::maximumFileSize + 1)), nullptr);
    EXPECT_EQ (StoredInput::readXmlFile (home.get()), nullptr);
}
