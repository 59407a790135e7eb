#include "processor/Tarvo3AudioProcessor.h"

#include "AppDataFolder.h"
#include "BinaryData.h"
#include "processor/Identity.h"

namespace
{
    const char* const presetFolderName = Identity::pluginName;
    const char* const preferencesFolderName = "Preferences";
    const char* const preferencesFileName = "tarvoNaught_prefs.xml";
    const char* const presetPattern = "*.xml";

    bool holdsPresetFiles (const juce::File& folder)
    {
        juce::Array<juce::File> found;
        folder.findChildFiles (found, juce::File::findFiles, false, presetPattern);
        return ! found.isEmpty();
    }

    /** Unpacks the embedded archive into the folder straight from memory: the folder
        receives the presets and nothing else, and a file of the user's named like the
        archive stays as it is. */
    void installFactoryPresets (const juce::File& folder)
    {
        juce::MemoryInputStream archiveData (BinaryData::presets_zip, (size_t) BinaryData::presets_zipSize, false);
        juce::ZipFile archive (archiveData);
        archive.uncompressTo (folder, true);
    }
}

void Tarvo3AudioProcessor::initialiseUserFolders()
{
    // Without the shell's answer there is no per-user folder: an empty base would put the
    // folders at the root of the host's current drive. Nothing is created, loaded or saved.
    const auto base = AppDataFolder::getPath();
    if (base.isEmpty())
        return;

    presetFolder = juce::File (base).getChildFile (Identity::makerName).getChildFile (presetFolderName);

    if (! presetFolder.hasWriteAccess())
        return;

    if (! presetFolder.exists() && presetFolder.createDirectory().failed())
        return;

    if (! holdsPresetFiles (presetFolder))
        installFactoryPresets (presetFolder);

    preferencesFolder = presetFolder.getParentDirectory().getChildFile (preferencesFolderName);

    if (! preferencesFolder.exists() && preferencesFolder.createDirectory().failed())
        return;

    preferencesFile = preferencesFolder.getChildFile (preferencesFileName);

    if (preferencesFile.exists())
        loadPreferences();
    else
        savePreferences();
}
