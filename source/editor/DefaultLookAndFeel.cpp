/*
 * Keeps a list of installed look-and-feels in order of installation, as plain pointers it does not
 * own, so each must be released before it is deleted.
 */
#include "editor/DefaultLookAndFeel.h"

#include <algorithm>
#include <vector>

namespace
{
    std::vector<juce::LookAndFeel*>& installed()
    {
        static std::vector<juce::LookAndFeel*> lookAndFeels;
        return lookAndFeels;
    }
}

void DefaultLookAndFeel::install (juce::LookAndFeel& lookAndFeel)
{
    JUCE_ASSERT_MESSAGE_THREAD
    installed().push_back (&lookAndFeel);
    juce::Desktop::getInstance().setDefaultLookAndFeel (&lookAndFeel);
}

void DefaultLookAndFeel::release (juce::LookAndFeel& lookAndFeel)
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto& list = installed();
    // Removed before a successor is chosen, so list.back() cannot be the one going away.
    list.erase (std::remove (list.begin(), list.end(), &lookAndFeel), list.end());

    auto& desktop = juce::Desktop::getInstance();

    if (&desktop.getDefaultLookAndFeel() == &lookAndFeel && ! list.empty())
        desktop.setDefaultLookAndFeel (list.back());
}
