#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/** What the X server shows inside a window: its pixels read back as 0xAARRGGBB (alpha
    0xff), row by row. Linux only; the Windows tests have their own. */
namespace ScreenPixels
{
    struct Capture
    {
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;

        uint32_t at (int x, int y) const { return pixels[(std::size_t) y * (std::size_t) width + (std::size_t) x]; }
    };

    /** The window's content (empty when the display or the window cannot be read). */
    Capture ofWindow (void* nativeWindowHandle);
}
