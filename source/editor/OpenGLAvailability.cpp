/*
 * Answers whether a usable GLX display exists by asking the X server directly. The Linux and BSD
 * branch loads libX11 and libGL at run time, resolves the six functions it needs, opens a display
 * connection of its own and looks for a matching frame-buffer configuration. A failure at any of
 * these steps counts as "no". The result is kept in a function-local static, so the probe runs on
 * the first call and later calls read the stored answer.
 */
#include "editor/OpenGLAvailability.h"

#if defined (__linux__) || defined (__FreeBSD__) || defined (__NetBSD__) || defined (__OpenBSD__)

// Only the C interfaces of Xlib and GLX, looked up at run time (the framework loads
// libX11 the same way); no framework header is included, as Xlib's macros clash with it.
#include <GL/glx.h>
#include <dlfcn.h>

namespace
{
    /** The framework's default pixel format: 8-bit RGBA, 24-bit depth, 8-bit stencil. */
    constexpr int colourBits = 8;
    constexpr int depthBits = 24;
    constexpr int stencilBits = 8;

    struct Library
    {
        explicit Library (const char* name) : handle (dlopen (name, RTLD_LAZY | RTLD_LOCAL)) {}
        ~Library() { if (handle != nullptr) dlclose (handle); }
        Library (const Library&) = delete;
        Library& operator= (const Library&) = delete;

        // The null check matters because dlsym treats a null handle on common platforms as a
        // request to search the symbols already loaded, not as an error. The caller supplies the
        // function type, which must match the C signature since nothing checks it.
        template <typename Function>
        Function find (const char* symbol) const
        {
            return handle != nullptr ? reinterpret_cast<Function> (dlsym (handle, symbol)) : nullptr;
        }

        void* handle;
    };

    // Every exit unloads both libraries through their destructors, so no pointer obtained here may
    // outlive this call.
    bool probeDisplay()
    {
        const Library x11 ("libX11.so.6");
        const Library gl ("libGL.so.1");

        const auto openDisplay = x11.find<Display* (*) (const char*)> ("XOpenDisplay");
        const auto closeDisplay = x11.find<int (*) (Display*)> ("XCloseDisplay");
        const auto defaultScreen = x11.find<int (*) (Display*)> ("XDefaultScreen");
        const auto freeData = x11.find<int (*) (void*)> ("XFree");
        const auto queryExtension = gl.find<Bool (*) (Display*, int*, int*)> ("glXQueryExtension");
        const auto chooseConfig = gl.find<GLXFBConfig* (*) (Display*, int, const int*, int*)> ("glXChooseFBConfig");

        if (openDisplay == nullptr || closeDisplay == nullptr || defaultScreen == nullptr || freeData == nullptr
            || queryExtension == nullptr || chooseConfig == nullptr)
            return false;

        // A null name makes Xlib take the display from the DISPLAY environment variable.
        auto* display = openDisplay (nullptr);
        if (display == nullptr)
            return false;

        auto usable = false;
        int errorBase = 0, eventBase = 0;

        if (queryExtension (display, &errorBase, &eventBase))
        {
            // Name and value pairs, closed by None. The sizes are minimums, so a configuration
            // with a 32-bit depth buffer also matches the request for 24.
            const int attributes[] = { GLX_RENDER_TYPE, GLX_RGBA_BIT,
                                       GLX_DOUBLEBUFFER, True,
                                       GLX_RED_SIZE, colourBits,
                                       GLX_GREEN_SIZE, colourBits,
                                       GLX_BLUE_SIZE, colourBits,
                                       GLX_ALPHA_SIZE, colourBits,
                                       GLX_DEPTH_SIZE, depthBits,
                                       GLX_STENCIL_SIZE, stencilBits,
                                       None };
            int numConfigs = 0;

            if (auto* configs = chooseConfig (display, defaultScreen (display), attributes, &numConfigs))
            {
                usable = numConfigs > 0;
                // The array belongs to the caller and Xlib's own function has to release it.
                freeData (configs);
            }
        }

        // Runs while both libraries are still loaded, since closing a display can call back into
        // the GLX code attached to it.
        closeDisplay (display);
        return usable;
    }
}

bool OpenGLAvailability::canCreateContext()
{
    static const bool available = probeDisplay();
    return available;
}

#else

bool OpenGLAvailability::canCreateContext()
{
    return true;
}

#endif
