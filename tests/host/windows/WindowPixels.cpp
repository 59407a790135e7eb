/*
 * Reads back what the screen shows where a window lies, and makes a bare window for an editor to
 * fill. The capture takes the window's screen rectangle, copies that area into a memory bitmap,
 * then converts the bitmap to 32-bit pixels. The window is created in a constructor and destroyed
 * in the destructor, so it lives as long as its object.
 */
#include "WindowPixels.h"

#include <windows.h>

WindowPixels::Capture WindowPixels::ofWindow (void* nativeWindowHandle)
{
    Capture capture;
    RECT area {};
    // Without a rectangle the caller gets an empty capture: width and height 0, no pixels.
    if (! GetWindowRect (static_cast<HWND> (nativeWindowHandle), &area))
        return capture;

    capture.width = area.right - area.left;
    capture.height = area.bottom - area.top;
    capture.pixels.resize ((size_t) capture.width * (size_t) capture.height);

    auto* screen = GetDC (nullptr);
    auto* memory = CreateCompatibleDC (screen);
    auto* bitmap = CreateCompatibleBitmap (screen, capture.width, capture.height);
    auto* previous = SelectObject (memory, bitmap);
    BitBlt (memory, 0, 0, capture.width, capture.height, screen, area.left, area.top, SRCCOPY);
    // GetDIBits requires that the bitmap is not selected into a device context, so the old one
    // goes back first.
    SelectObject (memory, previous);

    BITMAPINFO format {};
    format.bmiHeader.biSize = sizeof (format.bmiHeader);
    format.bmiHeader.biWidth = capture.width;
    format.bmiHeader.biHeight = -capture.height; // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    // Rows of 32-bit pixels need no padding, so width times height elements hold the whole image.
    GetDIBits (memory, bitmap, 0, (UINT) capture.height, capture.pixels.data(), &format, DIB_RGB_COLORS);

    DeleteObject (bitmap);
    DeleteDC (memory);
    ReleaseDC (nullptr, screen);
    return capture;
}

namespace
{
    const wchar_t* const hostWindowClass = L"TarvoTestHostWindow";
}

WindowPixels::HostWindow::HostWindow (int x, int y, int width, int height)
{
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof (windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW (nullptr);
    windowClass.lpszClassName = hostWindowClass;
    RegisterClassExW (&windowClass); // fails harmlessly when already registered

    window = CreateWindowExW (0, hostWindowClass, L"Host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                              x, y, width, height, nullptr, nullptr, windowClass.hInstance, nullptr);
}

WindowPixels::HostWindow::~HostWindow()
{
    // Null when CreateWindowExW failed; there is nothing to destroy then.
    if (window != nullptr)
        DestroyWindow (static_cast<HWND> (window));
}
