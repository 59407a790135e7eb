#include "editor/PresetFiles.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <algorithm>

// The preset box lists the files by full path with case ignored: on Windows that is the
// order of juce::File::operator< (so a folder's separator sorts after a digit and before
// an underscore), and the pattern "*.xml" takes any letter case.
TEST (WindowsPresetOrder, FullPathsCaseIgnoredAsJuceOrdersFilesOnWindows)
{
    TemporaryHome home;
    const auto folder = home.get().getChildFile ("Tarvo Naught");
    for (const auto* name : { "b.xml", "A.xml", "c.XML", "Zeta.xml", "sub/a.xml", "Sub2/B.xml", "sub_z.xml",
                              "alpha.xml", "notes.txt" })
        ASSERT_TRUE (folder.getChildFile (name).create().wasOk()) << name;

    const auto found = PresetFiles::findAll (folder);

    auto byFileOrder = found;
    std::sort (byFileOrder.begin(), byFileOrder.end());
    EXPECT_EQ (found, byFileOrder);

    juce::StringArray relative;
    for (const auto& file : found)
        relative.add (file.getRelativePathFrom (folder));
    EXPECT_EQ (relative.joinIntoString (" | "),
               "A.xml | alpha.xml | b.xml | c.XML | Sub2\\B.xml | sub\\a.xml | sub_z.xml | Zeta.xml");
}
