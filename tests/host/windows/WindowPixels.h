#pragma once

#include <cstdint>
#include <vector>

/** What the screen shows inside a window: 32-bit pixels, row by row, read back from the
    screen (so OpenGL content counts too). Windows only. */
namespace WindowPixels
{
    struct Capture
    {
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;
    };

    Capture ofWindow (void* nativeWindowHandle);
}
