// Windows only: the user folders through the real shell call, in the Wine prefix's
// profile (a fresh prefix in the build folder for every run).
#include "runner/ModuleRunner.h"

#include <gtest/gtest.h>

TEST (WindowsUserFolders, FirstLoadOfEitherModuleCreatesThemUnderAppData)
{
    // JUCE asks the shell the same way: SHGetSpecialFolderPathW with CSIDL_APPDATA.
    const auto appData = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
    ASSERT_TRUE (appData.isDirectory()) << appData.getFullPathName();
    const auto maker = appData.getChildFile ("Velmor");

    for (const auto& [format, path] : { std::pair (ModuleRunner::Format::vst3, TARVO_VST3_PATH),
                                        std::pair (ModuleRunner::Format::vst2, TARVO_VST2_PATH) })
    {
        SCOPED_TRACE (path);
        ASSERT_TRUE (maker.deleteRecursively());
        ASSERT_NE (ModuleRunner::open (format, path), nullptr);

        juce::StringArray presets;
        for (const auto& file : maker.getChildFile ("Tarvo Naught").findChildFiles (juce::File::findFilesAndDirectories, false))
            presets.add (file.getFileName());
        presets.sort (false);
        EXPECT_EQ (presets, juce::StringArray ({ "Init.xml", "Master - Light Clipping.xml", "Master - Safety.xml" }));

        const auto preferences = maker.getChildFile ("Preferences").getChildFile ("tarvoNaught_prefs.xml");
        const auto element = juce::XmlDocument::parse (preferences);
        ASSERT_NE (element, nullptr) << preferences.getFullPathName();
        EXPECT_EQ (element->getTagName(), "TarvoNaughtPrefs");
        EXPECT_EQ (element->getStringAttribute ("oversamplingOnline"), "0.2000000029802322");
        EXPECT_TRUE (preferences.loadFileAsString().contains ("\r\n"));
    }
}
