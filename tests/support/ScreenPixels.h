#pragma once

#include <juce_graphics/juce_graphics.h>

/** What the X server shows inside a window, read back as an opaque picture. Linux only;
    the Windows tests have their own. */
namespace ScreenPixels
{
    /** The window's content (a null image when the display or the window cannot be read). */
    juce::Image ofWindow (void* nativeWindowHandle);
}
