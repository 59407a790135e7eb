/*
 * Drives the preset browser of a real editor and processor through EditorTestRig, with preset
 * files in the rig's own folder. Tests choose items, turn knobs or save, and then look at the
 * parameters, the two preset flags, the preset name and the text of the box. Time advances through
 * poll, and a 500 ms guard matters twice: choices made too soon after opening do not load, and
 * edits made too soon after a load do not mark the preset. Notifications are partly asynchronous,
 * so messages have to be delivered before the results are read.
 */
#include "EditorTestRig.h"
#include "editor/PresetFiles.h"

#include <gtest/gtest.h>

namespace
{
    // Joins text and id, as in "Init#1", so one comparison checks names, order and numbering
    // together.
    juce::StringArray itemsOf (const juce::ComboBox& box)
    {
        juce::StringArray items;
        for (int i = 0; i < box.getNumItems(); ++i)
            items.add (box.getItemText (i) + "#" + juce::String (box.getItemId (i)));
        return items;
    }

    /** Writes a preset file holding the processor's current state with one gain changed. */
    void writePreset (Tarvo3AudioProcessor& processor, const juce::File& file, float inGainDb)
    {
        // The gain is put back after writing, so the file differs from the processor and a later
        // load has something visible to change.
        const auto before = processor.inGain->get();
        EditorTestRig::setPlain (*processor.inGain, inGainDb);
        file.getParentDirectory().createDirectory();
        ASSERT_TRUE (processor.getStateAsXml (true).writeTo (file));
        EditorTestRig::setPlain (*processor.inGain, before);
    }

    /** Chooses an item as the user would and lets the box's notification arrive. */
    void choose (EditorTestRig& rig, int id)
    {
        // JUCE's combo box reports a selection asynchronously, and reports nothing when the id and
        // text are already the current ones. A test that wants a reload must therefore move away
        // first.
        rig.presetBox().setSelectedId (id, juce::sendNotification);
        EditorTestRig::deliverMessages();
    }

    /** Clears the folder and fills it with empty-but-valid preset files of these names. */
    void fillFolder (EditorTestRig& rig, std::initializer_list<const char*> relativePaths)
    {
        // Listing the top level is enough, since deleteRecursively takes the subfolders with it.
        for (const auto& entry : juce::RangedDirectoryIterator (rig.presetFolder(), false, "*", juce::File::findFilesAndDirectories))
            entry.getFile().deleteRecursively();
        for (const auto* path : relativePaths)
        {
            const auto file = rig.presetFolder().getChildFile (path);
            writePreset (rig.processor, file, 0.0f);
        }
    }
}

TEST (EditorPresets, ListsTheFactoryPresetsInOrder)
{
    EditorTestRig rig;
    EXPECT_EQ (itemsOf (rig.presetBox()),
               juce::StringArray ({ "Init#1", "Master - Light Clipping#2", "Master - Safety#3" }));
    // The stepper's range is 0 to the number of items, where 0 stands for no selection. With no
    // preset name set, both the box and the stepper start there.
    EXPECT_EQ (rig.main().presetIncDec->getMinimum(), 0.0);
    EXPECT_EQ (rig.main().presetIncDec->getMaximum(), 3.0);
    EXPECT_EQ (rig.presetBox().getSelectedId(), 0);
    EXPECT_EQ (rig.main().presetIncDec->getValue(), 0.0);
}

TEST (EditorPresets, OrdersByPathIgnoringCaseWithSubfoldersByTheirFullPath)
{
    struct Case { std::initializer_list<const char*> files; juce::StringArray expected; };
    // The second case is the telling one for letter case: by character code "B" would come before
    // "a". "Sub/Alpha.xml" is shown as "Alpha" but sorted by its path, so it follows "Master -
    // Safety" instead of leading the list. The last case skips a file that is not XML and finds
    // one two folders down.
    const Case cases[] = {
        { { "b.xml", "A.xml" }, { "A#1", "b#2" } },
        { { "B.xml", "a.xml" }, { "a#1", "B#2" } },
        { { "Init.xml", "Master - Safety.xml", "Sub/Alpha.xml" }, { "Init#1", "Master - Safety#2", "Alpha#3" } },
        // Windows orders its separator after digits: "Sub1.xml" before "Sub\\x.xml".
        { { "Sub/x.xml", "Sub1.xml" }, { "Sub1#1", "x#2" } },
        { { "notes.txt", "Deep/er/Still.xml" }, { "Still#1" } },
    };

    EditorTestRig rig;
    for (const auto& c : cases)
    {
        // The rig is shared by the cases, so populating again must also drop the items of the
        // previous case.
        fillFolder (rig, c.files);
        rig.editor->populatePresetBrowser();
        EXPECT_EQ (itemsOf (rig.presetBox()), c.expected);
    }
}

TEST (EditorPresets, SelectsTheItemOfTheCurrentPresetName)
{
    struct Case { const char* presetName; int selectedId; };
    // Sorting ignores case but the name lookup does not: "init" selects nothing.
    for (const auto& c : { Case { "Init", 1 }, Case { "Master - Safety", 3 }, Case { "init", 0 }, Case { "Nothing", 0 } })
    {
        SCOPED_TRACE (c.presetName);
        EditorTestRig rig;
        rig.processor.presetName = c.presetName;
        rig.editor->populatePresetBrowser();
        EXPECT_EQ (rig.presetBox().getSelectedId(), c.selectedId);
        EXPECT_EQ (rig.main().presetIncDec->getValue(), (double) c.selectedId);
    }
}

TEST (EditorPresets, ChoosingLoadsOnlyOnceTheEditorHasBeenOpenFor500Ms)
{
    EditorTestRig rig;
    auto& p = rig.processor;
    // Overwrites the factory file with one that sets 6 dB, so a load can be told from the initial
    // gain of 0.
    writePreset (p, rig.presetFolder().getChildFile ("Init.xml"), 6.0f);
    rig.editor->populatePresetBrowser();

    // Nine polls of 50 ms stop one short of the guard. The choice still changes the box but must
    // leave the processor alone.
    rig.poll (9); // 450 ms
    choose (rig, 1);
    EXPECT_EQ (p.inGain->get(), 0.0f);
    EXPECT_FALSE (p.masterPresetLoaded->get());
    EXPECT_FALSE (p.hasPendingReset());

    rig.poll(); // 500 ms
    // Item 1 is still selected from the ignored choice, so choosing it again would send no
    // notification. Going through item 2 makes it a change.
    choose (rig, 2);
    choose (rig, 1);
    EXPECT_NEAR (p.inGain->get(), 6.0f, 1e-4);
    EXPECT_TRUE (p.masterPresetLoaded->get());
    EXPECT_FALSE (p.masterPresetModified->get());
    EXPECT_EQ (p.presetName, "Init");
    EXPECT_EQ (rig.main().presetIncDec->getValue(), 1.0);
    // A load restarts the counter, which begins the guard that keeps edits from marking the
    // preset.
    EXPECT_EQ (rig.editor->msSincePresetLoad, 0);
    EXPECT_TRUE (p.hasPendingReset());
}

TEST (EditorPresets, FirstEditAfterTheLoadGuardMarksThePresetOnce)
{
    EditorTestRig rig;
    auto& p = rig.processor;
    // Without this the choice below would be ignored as too early.
    rig.passPresetGuard();
    choose (rig, 1);
    ASSERT_EQ (p.presetName, "Init");
    auto& knob = *rig.band().soften;

    // 450 ms after the load, a knob change still counts as part of the load and sets no mark.
    rig.poll (9);
    knob.setValue (10.0, juce::sendNotificationSync);
    EXPECT_FALSE (p.masterPresetModified->get());
    EXPECT_EQ (rig.presetBox().getText(), "Init");

    rig.poll();
    knob.setValue (20.0, juce::sendNotificationSync);
    EXPECT_TRUE (p.masterPresetModified->get());
    EXPECT_EQ (rig.presetBox().getText(), "* Init");
    // "* Init" is free text and not a list entry, so the box has no selected id. That is also why
    // choosing item 1 again below counts as a change.
    EXPECT_EQ (rig.presetBox().getSelectedId(), 0);

    // A further edit must not put a second star in front.
    rig.main().waveformZoom->setValue (9.0, juce::sendNotificationSync);
    EXPECT_EQ (rig.presetBox().getText(), "* Init");

    // Choosing the same item again reloads it from disk and clears the mark.
    choose (rig, 1);
    EXPECT_EQ (rig.presetBox().getText(), "Init");
    EXPECT_FALSE (p.masterPresetModified->get());
    // 0 is the value in the file, so both knob edits were undone by the reload.
    EXPECT_EQ (p.soften->get(), 0.0f);
}

TEST (EditorPresets, ZoomSliderMarksAsTheKnobsDo)
{
    EditorTestRig rig;
    // The name is set directly and no preset is loaded, so marking depends on the shown name and
    // not on a load through the box.
    rig.processor.presetName = "Init";
    rig.editor->populatePresetBrowser();
    rig.passPresetGuard();
    rig.main().waveformZoom->setValue (9.0, juce::sendNotificationSync);
    EXPECT_TRUE (rig.processor.masterPresetModified->get());
    EXPECT_EQ (rig.presetBox().getText(), "* Init");
}

TEST (EditorPresets, ReopenedEditorShowsTheNameWithoutTheMarkAndAddsNone)
{
    EditorTestRig rig;
    auto& p = rig.processor;
    rig.passPresetGuard();
    choose (rig, 1);
    rig.passPresetGuard();
    rig.band().inGain->setValue (2.0, juce::sendNotificationSync);
    ASSERT_EQ (rig.presetBox().getText(), "* Init");

    // The old editor is destroyed before the new one opens. The processor outlives it and keeps
    // the modified flag, while the star existed just as text in the box.
    rig.editor.reset();
    rig.openEditor();
    rig.passPresetGuard();
    EXPECT_EQ (rig.presetBox().getText(), "Init");
    // The flag is already set, so this edit is not the first one and adds no star to the new
    // editor's text.
    rig.band().inGain->setValue (3.0, juce::sendNotificationSync);
    EXPECT_EQ (rig.presetBox().getText(), "Init");
    EXPECT_TRUE (p.masterPresetModified->get());
}

TEST (EditorPresets, StepperSelectsTheNextItemWhichThenLoads)
{
    EditorTestRig rig;
    auto& p = rig.processor;
    rig.passPresetGuard();
    choose (rig, 2);
    ASSERT_EQ (p.presetName, "Master - Light Clipping");

    rig.main().presetIncDec->setValue (3.0, juce::sendNotificationSync);
    // The stepper changes the selection, and the load follows from the box's notification, which
    // is still queued at this point.
    EditorTestRig::deliverMessages();
    EXPECT_EQ (rig.presetBox().getSelectedId(), 3);
    EXPECT_EQ (p.presetName, "Master - Safety");
}

TEST (EditorPresets, FilesThatAreNoPresetsChangeNoParameterButCountAsLoaded)
{
    struct Case { const char* what; juce::String content; };
    // The second case is well-formed XML and even has an inGain attribute, but under a different
    // root tag, so its value must not reach the parameter.
    const Case cases[] = {
        { "not XML", "this is not xml <<<" },
        { "another tag", "<?xml version=\"1.0\"?>\n<OTHER inGain=\"1.0\"/>" },
        { "empty", "" },
        { "invalid UTF-8", juce::String::fromUTF8 ("<TARVOSETTINGS presetName=\"") + juce::String::charToString (0xfffd) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EditorTestRig rig;
        auto& p = rig.processor;
        const auto file = rig.presetFolder().getChildFile ("Broken.xml");
        ASSERT_TRUE (file.replaceWithText (c.content));
        rig.editor->populatePresetBrowser();
        rig.passPresetGuard();

        choose (rig, 1); // "Broken" sorts first
        ASSERT_EQ (rig.presetBox().getText(), "Broken");
        // The gain keeps its initial 0, while the flag and the name follow the choice whether or
        // not the content could be used.
        EXPECT_EQ (p.inGain->get(), 0.0f);
        EXPECT_TRUE (p.masterPresetLoaded->get());
        EXPECT_EQ (p.presetName, "Broken");
    }
}

TEST (EditorPresets, LoadByNameStaysInsideThePresetFolder)
{
    EditorTestRig rig;
    auto& p = rig.processor;
    const auto outside = rig.presetFolder().getParentDirectory().getChildFile ("Outside.xml");
    // The file exists and holds 9 dB, so reading it through either path would show in the gain.
    writePreset (p, outside, 9.0f);

    // One name climbs out with "..", one is an absolute path with its ".xml" cut off, and one has
    // no file. JUCE's getChildFile would accept the first two and lead outside the folder.
    for (const auto& name : { juce::String ("../Outside"), outside.getFullPathName().dropLastCharacters (4),
                              juce::String ("Missing") })
    {
        SCOPED_TRACE (name);
        rig.editor->loadPreset (name);
        EXPECT_EQ (p.inGain->get(), 0.0f);
        EXPECT_FALSE (p.masterPresetLoaded->get());
    }
}

TEST (EditorPresets, SubfolderItemLoadsItsOwnFile)
{
    EditorTestRig rig;
    auto& p = rig.processor;
    writePreset (p, rig.presetFolder().getChildFile ("Sub/Alpha.xml"), -4.0f);
    rig.editor->populatePresetBrowser();
    rig.passPresetGuard();

    // "Sub" sorts after the three factory presets, so the new item gets id 4. Its name carries no
    // folder, so the id has to lead back to the right file.
    choose (rig, 4);
    ASSERT_EQ (rig.presetBox().getText(), "Alpha");
    EXPECT_NEAR (p.inGain->get(), -4.0f, 1e-4);
    EXPECT_EQ (p.presetName, "Alpha");
}

TEST (EditorPresets, SaveWritesTheStateAsUtf8XmlAndListsIt)
{
    EditorTestRig rig;
    auto& p = rig.processor;
    EditorTestRig::setPlain (*p.soften, 33.0f);
    const auto file = rig.presetFolder().getChildFile ("My Preset.xml");

    ASSERT_TRUE (rig.editor->savePresetAs (file));
    EXPECT_EQ (p.presetName, "My Preset");
    EXPECT_TRUE (p.masterPresetLoaded->get());
    EXPECT_FALSE (p.masterPresetModified->get());

    juce::MemoryBlock written;
    ASSERT_TRUE (file.loadFileAsData (written));
    // The state is read after the save, so equality shows that the new name and flags were already
    // in place when the file was written.
    EXPECT_EQ (written.toString(), p.getStateAsXml (true).toString());
    EXPECT_TRUE (written.toString().startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    EXPECT_TRUE (written.toString().contains ("presetName=\"My Preset\""));

    EXPECT_EQ (itemsOf (rig.presetBox()),
               juce::StringArray ({ "Init#1", "Master - Light Clipping#2", "Master - Safety#3", "My Preset#4" }));
    // The save also selects the new item, in the box and in the stepper alike.
    EXPECT_EQ (rig.presetBox().getSelectedId(), 4);
    EXPECT_EQ (rig.main().presetIncDec->getValue(), 4.0);
}

TEST (EditorPresets, SaveNeverChangesAValueNorLoadsAnythingAfterwards)
{
    // The user loads Init, turns soften to 40 % and saves: into the preset folder, to a
    // path a folder stands at (the write fails), and to a second folder under the name
    // of a listed preset. No save may bring back a preset's values.
    struct Case { const char* what; juce::String target; bool written; const char* nameAfter; };
    // In the second case the name stays "Init" because the write fails. In the third it becomes
    // "Init" from the file name, which matches a listed item whose file still holds the old soften
    // value.
    const Case cases[] = {
        { "in the preset folder", "presets/Saved.xml", true, "Saved" },
        { "onto a folder", "Locked.xml", false, "Init" },
        { "elsewhere under a listed name", "Backup/Init.xml", true, "Init" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EditorTestRig rig;
        auto& p = rig.processor;
        const auto target = c.target.startsWith ("presets/") ? rig.presetFolder().getChildFile (c.target.fromFirstOccurrenceOf ("/", false, false))
                                                              : rig.home.get().getChildFile (c.target);
        // The parent exists in all cases, so the failure in the second one comes from the folder
        // at the target and nothing else.
        target.getParentDirectory().createDirectory();
        // A folder that holds a file cannot be replaced by a file, not even by root.
        if (! c.written)
            ASSERT_TRUE (target.getChildFile ("keep").create());

        rig.passPresetGuard();
        choose (rig, 1);
        ASSERT_EQ (p.presetName, "Init");
        // The guard starts again with the load, so it has to pass once more before the edit can
        // mark the preset.
        rig.passPresetGuard();
        rig.band().soften->setValue (40.0, juce::sendNotificationSync);
        ASSERT_EQ (p.soften->get(), 40.0f);
        // Taken directly before the save, so the single poll below accounts for the whole
        // difference. A load in between would have set the counter back to 0.
        const auto msSinceLoad = rig.editor->msSincePresetLoad;

        EXPECT_EQ (rig.editor->savePresetAs (target), c.written);
        // A load triggered by selecting the saved item would arrive with these messages, so they
        // are delivered before the values are checked.
        EditorTestRig::deliverMessages();
        rig.poll();

        EXPECT_EQ (p.soften->get(), 40.0f);
        EXPECT_EQ (rig.band().soften->getValue(), 40.0);
        EXPECT_EQ (p.presetName, c.nameAfter);
        EXPECT_EQ (rig.editor->msSincePresetLoad, msSinceLoad + EditorTestRig::pollInterval); // no load restarted it
        EXPECT_EQ (target.isDirectory(), ! c.written);
        // A failed write keeps the flags as they were: loaded and modified.
        EXPECT_TRUE (p.masterPresetLoaded->get());
        // A successful save clears the mark and a failed one leaves it.
        EXPECT_EQ (p.masterPresetModified->get(), ! c.written);
    }
}

TEST (EditorPresets, LoadSendsEachChangedParameterToTheHostAsAKnobDoes)
{
    // What a format client hears: value changes and gestures, by parameter.
    struct HostSide : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor* p, int index, float value) override
        {
            // Records whether the change came between the begin and the end of a gesture, in the
            // same string as the value. The name is used because it reads better than an index and
            // does not depend on parameter order.
            const auto name = p->getParameters()[index]->getName (64);
            events.add (name + (open.contains (name) ? " in gesture = " : " = ") + juce::String (value, 4));
        }
        void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor* p, int index) override
        {
            open.add (p->getParameters()[index]->getName (64));
        }
        void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor* p, int index) override
        {
            open.removeString (p->getParameters()[index]->getName (64));
        }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

        juce::StringArray events, open;
    };

    EditorTestRig rig;
    auto& p = rig.processor;
    rig.passPresetGuard();
    HostSide host;
    p.addListener (&host);

    choose (rig, 2); // "Master - Light Clipping": inGain 2 dB, outGain -2 dB, gain link on
    // The gains fit a linear range of -24 to 24 dB: (2 + 24) / 48 = 0.5417 and (-2 + 24) / 48 =
    // 0.4583. Parameters the preset leaves at their value are not sent, and the two flags are sent
    // without a gesture.
    EXPECT_EQ (host.events, juce::StringArray ({ "inGain in gesture = 0.5417", "outGain in gesture = 0.4583",
                                                 "gainLink in gesture = 1.0000", "masterPresetLoaded = 1.0000",
                                                 "masterPresetModified = 0.0000" }));
    // Every gesture that was begun has also been ended.
    EXPECT_TRUE (host.open.isEmpty());

    // The knobs follow at the next poll without marking the preset modified.
    host.events.clear();
    // The load changed parameters, not knobs. Moving the knobs afterwards must not be taken for an
    // edit, even with the guard passed.
    rig.passPresetGuard();
    EXPECT_NEAR (rig.band().inGain->getValue(), 2.0, 1e-4);
    EXPECT_FALSE (p.masterPresetModified->get());
    EXPECT_EQ (rig.presetBox().getText(), "Master - Light Clipping");

    // Loading it again changes nothing, so only the two flags are sent.
    choose (rig, 1);
    choose (rig, 2);
    host.events.clear();
    // Coming from another preset, the gain does change and is sent, which is the contrast to the
    // direct reload below.
    choose (rig, 3);
    choose (rig, 2);
    EXPECT_TRUE (host.events.contains ("inGain in gesture = 0.5417"));
    host.events.clear();
    // Called directly, because choosing the selected item again would send nothing. Both flags
    // already hold these values and are sent all the same.
    rig.editor->loadPreset ("Master - Light Clipping");
    EXPECT_EQ (host.events.joinIntoString (", "), juce::StringArray ({ "masterPresetLoaded = 1.0000", "masterPresetModified = 0.0000" }).joinIntoString (", "));

    // The listener is declared after the rig and destroyed before it, so it must be taken off
    // while the processor still points to it.
    p.removeListener (&host);
}

TEST (EditorPresets, SaveReplacesTheExtensionAndRestoresTheStateWhenTheWriteFails)
{
    EditorTestRig rig;
    auto& p = rig.processor;

    // ".5" counts as the extension and is replaced, so "Drums 1.5" becomes "Drums 1.xml".
    ASSERT_TRUE (rig.editor->savePresetAs (rig.presetFolder().getChildFile ("Drums 1.5")));
    EXPECT_TRUE (rig.presetFolder().getChildFile ("Drums 1.xml").existsAsFile());
    EXPECT_EQ (p.presetName, "Drums 1");

    // Outside the preset folder: written and named, but not listed.
    const auto elsewhere = rig.home.get().getChildFile ("Elsewhere.xml");
    ASSERT_TRUE (rig.editor->savePresetAs (elsewhere));
    EXPECT_TRUE (elsewhere.existsAsFile());
    EXPECT_EQ (p.presetName, "Elsewhere");
    EXPECT_EQ (rig.presetBox().getSelectedId(), 0);

    // A folder that does not exist: nothing is written, and the state does not claim it was.
    *p.masterPresetModified = true;
    EXPECT_FALSE (rig.editor->savePresetAs (rig.home.get().getChildFile ("no/such/folder/X.xml")));
    EXPECT_EQ (p.presetName, "Elsewhere");
    EXPECT_TRUE (p.masterPresetModified->get());
}

TEST (EditorPresets, SaveButtonAsksForTheFileStartingAtTheCurrentPreset)
{
    struct Case { bool loaded; const char* presetName; const char* expectedStart; };
    // A start file needs both a loaded preset and a name that stays in the folder. Otherwise the
    // dialog starts at the preset folder itself, given here as an empty string.
    const Case cases[] = { { true, "Init", "Init.xml" }, { false, "Init", "" }, { true, "../../etc/x", "" } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.presetName);
        EditorTestRig rig;
        auto& p = rig.processor;
        *p.masterPresetLoaded = c.loaded;
        p.presetName = c.presetName;

        juce::File askedAt;
        // Returning an empty File stands for a cancelled dialog; the second function answers the
        // question about replacing a file.
        rig.editor->setPresetDialogs ([&] (const juce::File& start) { askedAt = start; return juce::File(); },
                                      [] (const juce::File&) { return true; });
        // triggerClick posts the click as a message, so the dialog function runs during the
        // delivery below.
        rig.main().savePreset->triggerClick();
        EditorTestRig::deliverMessages();

        const auto expected = juce::String (c.expectedStart).isEmpty() ? rig.presetFolder()
                                                                        : rig.presetFolder().getChildFile (c.expectedStart);
        EXPECT_EQ (askedAt, expected);
        EXPECT_EQ (p.presetName, c.presetName); // cancelled: nothing changed
    }
}

TEST (EditorPresets, RenamedTargetThatExistsIsReplacedOnlyWhenConfirmed)
{
    for (const auto confirmed : { false, true })
    {
        SCOPED_TRACE (confirmed);
        EditorTestRig rig;
        const auto existing = rig.presetFolder().getChildFile ("Init.xml");
        const auto before = existing.loadFileAsString();
        // Makes the state differ from the file on disk, so that replacing it changes the content.
        EditorTestRig::setPlain (*rig.processor.soften, 50.0f);

        juce::File askedAbout;
        // The chosen "Init.5" does not exist, so a file dialog would have had no reason to ask.
        // The rename to "Init.xml" hits an existing file, and the question has to be about that
        // one.
        rig.editor->setPresetDialogs ([&] (const juce::File&) { return rig.presetFolder().getChildFile ("Init.5"); },
                                      [&] (const juce::File& f) { askedAbout = f; return confirmed; });
        rig.editor->savePreset();

        EXPECT_EQ (askedAbout, existing);
        EXPECT_EQ (existing.loadFileAsString() == before, ! confirmed);
    }
}

TEST (EditorPresets, EditorClosedDuringTheSaveDialogSavesNothing)
{
    EditorTestRig rig;
    const auto target = rig.presetFolder().getChildFile ("Late.xml");
    // Destroys the editor from within its own savePreset and still returns a usable target, so the
    // save must notice that the editor is gone before it goes on.
    rig.editor->setPresetDialogs ([&] (const juce::File&) { rig.editor.reset(); return target; },
                                  [] (const juce::File&) { return true; });

    // A plain pointer, because the rig's owning pointer is cleared during the call. It must not be
    // used after savePreset returns.
    auto* editor = rig.editor.get();
    editor->savePreset(); // the host closes the window while the dialog is open

    EXPECT_FALSE (target.exists());
    EXPECT_EQ (rig.processor.presetName, "");
}
