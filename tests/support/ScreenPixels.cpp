/*
 * Reads a window's pixels over a separate X connection: it asks for the window's size, fetches
 * that whole area and converts it pixel by pixel. The result stays a null image unless both
 * requests succeed, and an opened connection is closed either way.
 */
#include "support/ScreenPixels.h"

// After the framework's headers: Xlib's macros would clash with its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

juce::Image ScreenPixels::ofWindow (void* nativeWindowHandle)
{
    juce::Image capture;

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
            capture = juce::Image (juce::Image::RGB, attributes.width, attributes.height, false);
            for (int y = 0; y < attributes.height; ++y)
                for (int x = 0; x < attributes.width; ++x)
                {
                    const auto pixel = XGetPixel (image, x, y);
                    // Dividing by the mask scales a channel to 0-255 without a shift, whatever its
                    // position or width: with mask 0xff0000, 0x800000 gives 128; with the 5-bit
                    // mask 0xf800, a full 0xf800 gives 255.
                    const auto component = [pixel] (unsigned long mask) { return (juce::uint8) ((pixel & mask) * 255 / mask); };
                    capture.setPixelAt (x, y, juce::Colour (component (image->red_mask), component (image->green_mask),
                                                            component (image->blue_mask)));
                }
            XDestroyImage (image);
        }
    }

    XCloseDisplay (display);
    return capture;
}
