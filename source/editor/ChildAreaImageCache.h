#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Keeps a transparent container's drawing as an image between its changes, and
    composites only where its visible children lie.

    For a panel that paints nothing of its own over something that repaints every
    frame (the knob strip over the visualiser): the framework's own cache would blend
    the whole panel each frame, most of it clear pixels. The owner's alpha applies as
    it would without the cache. Message thread. */
class ChildAreaImageCache : public juce::CachedComponentImage
{
public:
    explicit ChildAreaImageCache (juce::Component& owner);

    void paint (juce::Graphics&) override;
    bool invalidateAll() override;
    bool invalidate (const juce::Rectangle<int>& area) override;
    void releaseResources() override;

private:
    juce::Component& owner;
    juce::Image image;
    juce::RectangleList<int> validArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChildAreaImageCache)
};
