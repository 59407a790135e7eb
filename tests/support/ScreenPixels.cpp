#include "support/ScreenPixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

ScreenPixels::Capture ScreenPixels::ofWindow (void* nativeWindowHandle)
{
    Capture capture;

    // A connection of our own: what the window's owner has sent is on the server already.
    auto* display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return capture;

    const auto window = (Window) reinterpret_cast<uintptr_t> (nativeWindowHandle);
    XWindowAttributes attributes {};
    if (XGetWindowAttributes (display, window, &attributes) != 0)
    {
        if (auto* image = XGetImage (display, window, 0, 0, (unsigned) attributes.width, (unsigned) attributes.height,
                                     AllPlanes, ZPixmap))
        {
            capture.width = attributes.width;
            capture.height = attributes.height;
            capture.pixels.reserve ((size_t) capture.width * (size_t) capture.height);
            for (int y = 0; y < capture.height; ++y)
                for (int x = 0; x < capture.width; ++x)
                {
                    const auto pixel = XGetPixel (image, x, y);
                    const auto red = (pixel & image->red_mask) * 255 / image->red_mask;
                    const auto green = (pixel & image->green_mask) * 255 / image->green_mask;
                    const auto blue = (pixel & image->blue_mask) * 255 / image->blue_mask;
                    capture.pixels.push_back (0xff000000u | (uint32_t) (red << 16) | (uint32_t) (green << 8) | (uint32_t) blue);
                }
            XDestroyImage (image);
        }
    }

    XCloseDisplay (display);
    return capture;
}
