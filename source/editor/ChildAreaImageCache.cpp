/*
 * Redraws only the stale parts of the owner into an image of physical pixels, then draws that
 * image through a clip made of the visible children's bounds. validArea records, in the owner's
 * own coordinates, what the image holds correctly: paint fills it and the invalidate calls cut it
 * back.
 */
#include "editor/ChildAreaImageCache.h"

ChildAreaImageCache::ChildAreaImageCache (juce::Component& c) : owner (c) {}

void ChildAreaImageCache::paint (juce::Graphics& g)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto bounds = owner.getLocalBounds();
    const auto imageBounds = bounds * scale;

    if (image.isNull() || image.getBounds() != imageBounds)
    {
        image = juce::Image (juce::Image::ARGB, juce::jmax (1, imageBounds.getWidth()), juce::jmax (1, imageBounds.getHeight()), true);
        validArea.clear();
    }

    if (! validArea.containsRectangle (bounds))
    {
        juce::Graphics imageGraphics (image);
        auto& context = imageGraphics.getInternalContext();
        context.addTransform (juce::AffineTransform::scale (scale));

        for (const auto& valid : validArea)
            context.excludeClipRectangle (valid);

        // Replaces the stale pixels instead of blending; blending a clear colour would leave the
        // old drawing underneath.
        context.setFill (juce::Colours::transparentBlack);
        context.fillRect (bounds, true);
        context.setFill (juce::Colours::black);
        // The true leaves the owner's alpha out of the image, as it is applied once when the image
        // is drawn below.
        owner.paintEntireComponent (imageGraphics, true);
        validArea = bounds;
    }

    juce::RectangleList<int> childArea;
    for (const auto* child : owner.getChildren())
        if (child->isVisible())
            childArea.add (child->getBoundsInParent());

    const juce::Graphics::ScopedSaveState state (g);
    if (! g.reduceClipRegion (childArea))
        return;

    g.setColour (juce::Colours::black.withAlpha (owner.getAlpha()));
    g.drawImageTransformed (image, juce::AffineTransform::scale ((float) bounds.getWidth() / (float) image.getWidth(),
                                                                 (float) bounds.getHeight() / (float) image.getHeight()));
}

bool ChildAreaImageCache::invalidateAll()
{
    validArea.clear();
    return true;
}

bool ChildAreaImageCache::invalidate (const juce::Rectangle<int>& area)
{
    validArea.subtract (area);
    return true;
}

void ChildAreaImageCache::releaseResources()
{
    // validArea can stay, because the next paint finds a null image and clears it.
    image = {};
}
