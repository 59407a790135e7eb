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

    /** A plain visible top-level window of the given size, as a VST2 host gives its
        editor to fill; the window clips its children and paints nothing of its own. */
    class HostWindow
    {
    public:
        HostWindow (int x, int y, int width, int height);
        ~HostWindow();
        void* handle() const noexcept { return window; }

    private:
        void* window = nullptr;
    };
}
