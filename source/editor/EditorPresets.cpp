// The editor's preset browser, save and load.
#include "editor/PresetFiles.h"
#include "editor/Tarvo3AudioProcessorEditor.h"
#include "processor/Tarvo3AudioProcessor.h"

namespace
{
    const juce::String modifiedMark { "* " };

    void logCall (const char* operation)
    {
        juce::Logger::outputDebugString (juce::String ("Calling Editor: ") + operation);
    }

    void setSwitch (juce::AudioParameterBool& parameter, bool on)
    {
        parameter.setValueNotifyingHost (on ? 1.0f : 0.0f);
    }

    /** The normalised values of the parameters the host sees, in its order. */
    std::vector<float> hostVisibleValues (const juce::AudioProcessor& processor)
    {
        std::vector<float> values;
        for (const auto* parameter : processor.getParameters())
            values.push_back (parameter->getValue());
        return values;
    }
}

void Tarvo3AudioProcessorEditor::refreshUIState()
{
    logCall ("refreshUIState");
    repaint();
}

void Tarvo3AudioProcessorEditor::setPresetModified()
{
    logCall ("setPresetModified");
    auto& p = pluginProcessor;

    if (p.masterPresetModified->get() || msSincePresetLoad < presetGuardMs)
        return;

    setSwitch (*p.masterPresetModified, true);

    // No item bears the marked text, so the box then selects nothing and sends nothing.
    auto& box = *mainUI->presetSelect;
    if (! box.getText().startsWith ("*"))
        box.setText (modifiedMark + box.getText(), juce::dontSendNotification);

    refreshUIState();
}

void Tarvo3AudioProcessorEditor::populatePresetBrowser()
{
    // Asynchronous: when the box showed something, comboBoxChanged follows later.
    fillPresetBrowser (juce::sendNotificationAsync);
}

void Tarvo3AudioProcessorEditor::fillPresetBrowser (juce::NotificationType clearNotification)
{
    logCall ("populatePresetBrowser");
    auto& box = *mainUI->presetSelect;
    box.clear (clearNotification);
    presetFiles.clearQuick();

    int id = 1;
    for (const auto& file : PresetFiles::findAll (pluginProcessor.presetFolder))
    {
        if (file == juce::File() || ! file.exists())
            continue;

        const auto name = file.getFileNameWithoutExtension();
        box.addItem (name, id);
        presetFiles.add (file);

        if (name == pluginProcessor.presetName)
            box.setSelectedId (id, juce::dontSendNotification);

        ++id;
    }

    mainUI->presetIncDec->setRange (0, box.getNumItems(), 1);
    mainUI->presetIncDec->setValue (box.getSelectedId(), juce::dontSendNotification);
}

void Tarvo3AudioProcessorEditor::comboBoxChanged (juce::ComboBox* box)
{
    if (box == mainUI->presetSelect.get() && msSinceOpen >= presetGuardMs)
    {
        loadPreset (box->getText());
        pluginProcessor.refreshAfterPresetLoad();
    }

    refreshUIState();
}

void Tarvo3AudioProcessorEditor::loadPreset (juce::String presetName)
{
    logCall ("loadPreset");
    const auto file = presetFileFor (presetName);

    if (! file.existsAsFile())
        return;

    auto& p = pluginProcessor;
    const auto element = PresetFiles::read (file);
    const auto before = hostVisibleValues (p);
    p.setStateFromXml (element.get(), true); // null or another tag: nothing changes
    announceLoadedValues (before);

    setSwitch (*p.masterPresetLoaded, true);
    p.presetName = file.getFileNameWithoutExtension();
    mainUI->presetIncDec->setValue (mainUI->presetSelect->getSelectedId(), juce::dontSendNotification);
    setSwitch (*p.masterPresetModified, false);
    msSincePresetLoad = 0;
}

void Tarvo3AudioProcessorEditor::announceLoadedValues (const std::vector<float>& before)
{
    // The host's own parameter objects (generic view, automation, undo) must follow a
    // load as they follow a knob. The two preset flags are announced by loadPreset itself.
    auto& p = pluginProcessor;
    const auto& parameters = p.getParameters();

    for (int i = 0; i < parameters.size() && i < (int) before.size(); ++i)
    {
        auto* parameter = parameters[i];
        const auto value = parameter->getValue();

        if (value == before[(size_t) i] || parameter == p.masterPresetLoaded || parameter == p.masterPresetModified)
            continue;

        parameter->beginChangeGesture();
        parameter->setValueNotifyingHost (value);
        parameter->endChangeGesture();
    }
}

juce::File Tarvo3AudioProcessorEditor::presetFileFor (const juce::String& presetName) const
{
    // An item of a subfolder loads its own file; a name alone only finds a file directly
    // inside the preset folder, never one outside it.
    const auto& box = *mainUI->presetSelect;
    const auto index = box.getSelectedId() - 1;

    if (juce::isPositiveAndBelow (index, presetFiles.size()) && box.getItemText (box.getSelectedItemIndex()) == presetName)
        return presetFiles[index];

    return PresetFiles::fileNamed (pluginProcessor.presetFolder, presetName);
}

//==============================================================================
void Tarvo3AudioProcessorEditor::savePreset()
{
    logCall ("savePreset");

    // The dialogs run modal loops, in which the host may close this editor: keep what
    // is called alive on the stack, and touch nothing of the editor once it is gone.
    juce::Component::SafePointer<Tarvo3AudioProcessorEditor> editor (this);
    const auto chooser = presetFileChooser;
    const auto chosen = chooser (presetSaveStartingLocation());

    if (editor == nullptr || chosen == juce::File())
        return;

    // A name with another extension is saved as .xml: that file the dialog never asked about.
    const auto target = chosen.withFileExtension (PresetFiles::extension);
    if (target != chosen && target.exists())
    {
        const auto confirmation = overwriteConfirmation;
        if (! confirmation (target) || editor == nullptr)
            return;
    }

    savePresetAs (chosen);
}

bool Tarvo3AudioProcessorEditor::savePresetAs (const juce::File& chosen)
{
    auto& p = pluginProcessor;
    const auto file = chosen.withFileExtension (PresetFiles::extension);

    const auto previousName = p.presetName;
    const auto wasLoaded = p.masterPresetLoaded->get();
    const auto wasModified = p.masterPresetModified->get();

    // Set first, so that the saved element carries the new name and flags.
    setSwitch (*p.masterPresetLoaded, true);
    setSwitch (*p.masterPresetModified, false);
    p.presetName = file.getFileNameWithoutExtension();

    const auto written = PresetFiles::write (p.getStateAsXml (true), file);

    if (! written)
    {
        // Nothing was saved: the state must not claim that it was.
        p.presetName = previousName;
        setSwitch (*p.masterPresetLoaded, wasLoaded);
        setSwitch (*p.masterPresetModified, wasModified);
    }

    // Rebuilt without the box's change notice: it would load the listed preset of that
    // name over the values just saved (or kept after a failed write).
    fillPresetBrowser (juce::dontSendNotification);
    return written;
}

juce::File Tarvo3AudioProcessorEditor::presetSaveStartingLocation() const
{
    const auto& p = pluginProcessor;

    if (p.masterPresetLoaded->get())
        if (const auto file = PresetFiles::fileNamed (p.presetFolder, p.presetName); file != juce::File())
            return file;

    return p.presetFolder;
}

void Tarvo3AudioProcessorEditor::setPresetDialogs (PresetFileChooser chooser, OverwriteConfirmation confirmation)
{
    presetFileChooser = std::move (chooser);
    overwriteConfirmation = std::move (confirmation);
}
