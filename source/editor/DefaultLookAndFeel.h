#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The framework's default look-and-feel, shared by every editor of the module.

    Each main panel installs its own; the most recently installed one is the default.
    When a panel goes while others remain, the default passes to the newest remaining
    one, so that the other open editors keep their style instead of falling back to
    the framework's own look. Message thread only.
*/
namespace DefaultLookAndFeel
{
    /** Makes lookAndFeel the framework's default and remembers it. */
    void install (juce::LookAndFeel& lookAndFeel);

    /** Forgets lookAndFeel, which is about to be deleted; when it is the default,
        the newest remaining installed one takes over. */
    void release (juce::LookAndFeel& lookAndFeel);
}
