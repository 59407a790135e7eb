#pragma once

#include "editor/Tarvo3AudioProcessorEditor.h"
#include "processor/Tarvo3AudioProcessor.h"
#include "support/TemporaryHome.h"

#include <memory>

/** A processor in a temporary home with an editor that is never shown. The editor's
    own timers are stopped: the tests tick them by hand, so that the 500 ms rules do
    not depend on how fast the machine runs. */
struct EditorTestRig
{
    EditorTestRig() { openEditor(); }

    void openEditor()
    {
        editor = std::make_unique<Tarvo3AudioProcessorEditor> (processor);
        editor->stopTimer (Tarvo3AudioProcessorEditor::pollTimer);
        editor->stopTimer (Tarvo3AudioProcessorEditor::visualiserTimer);
    }

    /** Runs the 50 ms poll n times, as if n * 50 ms had passed. */
    void poll (int n = 1)
    {
        for (int i = 0; i < n; ++i)
            editor->timerCallback (Tarvo3AudioProcessorEditor::pollTimer);
    }

    /** Lets the editor be open long enough for the preset box to load and edits to mark. */
    void passPresetGuard() { poll (Tarvo3AudioProcessorEditor::presetGuardMs / pollInterval); }

    /** Delivers what the controls posted (combo-box changes, button clicks). */
    static void deliverMessages()
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (messageWaitMs);
    }

    /** Sets a parameter from its plain value, as a host would. */
    template <typename Parameter>
    static void setPlain (Parameter& parameter, float value)
    {
        parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
    }

    PluginMainUI& main() const { return *editor->mainUI; }
    Tarvo1bandUI& band() const { return *editor->mainUI->bandPanel; }
    juce::ComboBox& presetBox() const { return *editor->mainUI->presetSelect; }
    juce::File presetFolder() const { return processor.presetFolder; }

    static constexpr int pollInterval = 50;
    static constexpr int messageWaitMs = 20;

    TemporaryHome home;
    Tarvo3AudioProcessor processor;
    std::unique_ptr<Tarvo3AudioProcessorEditor> editor;
};
