/*
 * Decides whether OpenGL would draw on real graphics hardware. On Linux and the BSDs it opens a
 * display connection of its own, checks the X server's extensions, picks a framebuffer
 * configuration and then learns the renderer from Mesa or from a short-lived off-screen context.
 * Renderer names from both routes go through isSoftwareRenderer, and when neither shows hardware
 * the answer is no. The probe runs once and its result is kept; other platforms answer yes without
 * probing.
 */
#include "OpenGLAvailability.h"

#include <algorithm>
#include <cctype>
#include <string>

bool OpenGLAvailability::isSoftwareRenderer (const char* rendererName)
{
    // A renderer that gives no name counts as software, so an unknown one is turned down.
    if (rendererName == nullptr || *rendererName == 0)
        return true;

    // The table is in lower case and is matched as substrings, so "LLVMPIPE (256 bits)" is found
    // through "llvmpipe". The lambda takes unsigned char because tolower is undefined for negative
    // values.
    std::string name (rendererName);
    std::transform (name.begin(), name.end(), name.begin(), [] (unsigned char c) { return (char) std::tolower (c); });

    // Mesa's rasterisers, and the fallbacks of Windows and macOS.
    static const char* const softwareNames[] = { "llvmpipe", "softpipe", "swrast", "software rasterizer",
                                                 "gdi generic", "microsoft basic render", "apple software renderer" };
    return std::any_of (std::begin (softwareNames), std::end (softwareNames),
                        [&name] (const char* software) { return name.find (software) != std::string::npos; });
}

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

    // Owns one dlopen handle. A failed load leaves it null and find then returns null for each
    // symbol, so callers need to check only their function pointers. Copying is disabled because a
    // copy would close the handle a second time.
    struct Library
    {
        explicit Library (const char* name) : handle (dlopen (name, RTLD_LAZY | RTLD_LOCAL)) {}
        ~Library() { if (handle != nullptr) dlclose (handle); }
        Library (const Library&) = delete;
        Library& operator= (const Library&) = delete;

        template <typename Function>
        Function find (const char* symbol) const
        {
            // The null check matters: glibc's dlsym reads a null handle as RTLD_DEFAULT and would
            // search libraries the process has already loaded.
            return handle != nullptr ? reinterpret_cast<Function> (dlsym (handle, symbol)) : nullptr;
        }

        void* handle;
    };

    // GLX_MESA_query_renderer, which Debian's GL headers may lack.
    constexpr int rendererAcceleratedMesa = 0x8186;
    constexpr int rendererDeviceIdMesa = 0x8184;

    /** Mesa answers without a context; -1 when the display's GLX is not Mesa's. */
    int askMesaWhetherAccelerated (const Library& gl, Display* display, int screen)
    {
        using ProcAddress = void* (*) (const unsigned char*);
        const auto queryExtensions = gl.find<const char* (*) (Display*, int)> ("glXQueryExtensionsString");
        const auto getProcAddress = gl.find<ProcAddress> ("glXGetProcAddressARB");
        if (queryExtensions == nullptr || getProcAddress == nullptr)
            return -1;

        const auto* extensions = queryExtensions (display, screen);
        // The extension string is checked first because glXGetProcAddressARB may return a non-null
        // pointer even for a function that is not supported.
        if (extensions == nullptr || std::string (extensions).find ("GLX_MESA_query_renderer") == std::string::npos)
            return -1;

        const auto queryInteger = reinterpret_cast<Bool (*) (Display*, int, int, int, unsigned int*)> (
            getProcAddress (reinterpret_cast<const unsigned char*> ("glXQueryRendererIntegerMESA")));
        const auto queryString = reinterpret_cast<const char* (*) (Display*, int, int, int)> (
            getProcAddress (reinterpret_cast<const unsigned char*> ("glXQueryRendererStringMESA")));
        unsigned int accelerated = 0;

        if (queryInteger == nullptr || ! queryInteger (display, screen, 0, rendererAcceleratedMesa, &accelerated))
            return -1;

        // Asked for as a string, the device id attribute yields the renderer's name instead of a
        // number.
        const auto* name = queryString != nullptr ? queryString (display, screen, 0, rendererDeviceIdMesa) : nullptr;
        // Both signs must agree: an accelerated flag of 1 with a name containing "llvmpipe" still
        // gives 0. A missing name leaves the decision to the flag.
        return accelerated != 0 && ! (name != nullptr && OpenGLAvailability::isSoftwareRenderer (name)) ? 1 : 0;
    }

    /** Asks Mesa; any other GLX gets a context on a 1 x 1 off-screen buffer, whose
        renderer's name tells. */
    bool isHardwareRenderer (const Library& gl, Display* display, int screen, GLXFBConfig config)
    {
        // Both 0 and 1 are final; only -1 goes on to the context test below.
        if (const auto mesaAnswer = askMesaWhetherAccelerated (gl, display, screen); mesaAnswer >= 0)
            return mesaAnswer == 1;

        using GetString = const unsigned char* (*) (unsigned int);
        const auto createContext = gl.find<GLXContext (*) (Display*, GLXFBConfig, int, GLXContext, Bool)> ("glXCreateNewContext");
        const auto destroyContext = gl.find<void (*) (Display*, GLXContext)> ("glXDestroyContext");
        const auto createPbuffer = gl.find<GLXPbuffer (*) (Display*, GLXFBConfig, const int*)> ("glXCreatePbuffer");
        const auto destroyPbuffer = gl.find<void (*) (Display*, GLXPbuffer)> ("glXDestroyPbuffer");
        const auto makeCurrent = gl.find<Bool (*) (Display*, GLXDrawable, GLXDrawable, GLXContext)> ("glXMakeContextCurrent");
        const auto getString = gl.find<GetString> ("glGetString");

        if (createContext == nullptr || destroyContext == nullptr || createPbuffer == nullptr
            || destroyPbuffer == nullptr || makeCurrent == nullptr || getString == nullptr)
            return false;

        const int bufferAttributes[] = { GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None };
        const auto buffer = createPbuffer (display, config, bufferAttributes);
        auto* context = createContext (display, config, GLX_RGBA_TYPE, nullptr, True);
        auto hardware = false;

        // glGetString needs a current context, so the name is read only once makeCurrent has
        // succeeded.
        if (buffer != 0 && context != nullptr && makeCurrent (display, buffer, buffer, context))
        {
            hardware = ! OpenGLAvailability::isSoftwareRenderer (reinterpret_cast<const char*> (getString (GL_RENDERER)));
            // Released before the clean-up below, since GLX puts off destroying a context that is
            // still current.
            makeCurrent (display, None, None, nullptr);
        }

        // Either creation can succeed without the other, so each is undone on its own.
        if (context != nullptr)
            destroyContext (display, context);
        if (buffer != 0)
            destroyPbuffer (display, buffer);

        return hardware;
    }

    /** Hardware GL needs the X server's direct-rendering extensions (or NVIDIA's own).
        Asking Xlib first keeps a server without them (Xvfb, a remote display) from
        loading a GL driver into the host at all. */
    bool serverOffersDirectRendering (const Library& x11, Display* display)
    {
        const auto queryExtension = x11.find<Bool (*) (Display*, const char*, int*, int*, int*)> ("XQueryExtension");
        if (queryExtension == nullptr)
            return false;

        // One of these is enough. The three output codes are required by the call but not used.
        for (const auto* name : { "DRI3", "DRI2", "NV-GLX" })
        {
            int opcode = 0, event = 0, error = 0;
            if (queryExtension (display, name, &opcode, &event, &error))
                return true;
        }

        return false;
    }

    bool probeDisplay()
    {
        const Library x11 ("libX11.so.6");

        const auto openDisplay = x11.find<Display* (*) (const char*)> ("XOpenDisplay");
        const auto closeDisplay = x11.find<int (*) (Display*)> ("XCloseDisplay");
        const auto defaultScreen = x11.find<int (*) (Display*)> ("XDefaultScreen");
        const auto freeData = x11.find<int (*) (void*)> ("XFree");

        if (openDisplay == nullptr || closeDisplay == nullptr || defaultScreen == nullptr || freeData == nullptr)
            return false;

        // A null name makes Xlib use the DISPLAY environment variable. From here on, each way out
        // has to close the connection.
        auto* display = openDisplay (nullptr);
        if (display == nullptr)
            return false;

        if (! serverOffersDirectRendering (x11, display))
        {
            closeDisplay (display);
            return false;
        }

        // Constructed only after the server check, because the constructor is what loads libGL;
        // declaring it beside x11 would load it for servers that are turned down above.
        const Library gl ("libGL.so.1");
        const auto queryExtension = gl.find<Bool (*) (Display*, int*, int*)> ("glXQueryExtension");
        const auto chooseConfig = gl.find<GLXFBConfig* (*) (Display*, int, const int*, int*)> ("glXChooseFBConfig");

        auto usable = false;
        int errorBase = 0, eventBase = 0;

        if (queryExtension != nullptr && chooseConfig != nullptr && queryExtension (display, &errorBase, &eventBase))
        {
            // The colour, depth and stencil sizes are minimums. The drawable type asks for windows
            // and pbuffers together, so that the off-screen test can use a configuration that also
            // suits a window.
            const int attributes[] = { GLX_RENDER_TYPE, GLX_RGBA_BIT,
                                       GLX_DOUBLEBUFFER, True,
                                       GLX_RED_SIZE, colourBits,
                                       GLX_GREEN_SIZE, colourBits,
                                       GLX_BLUE_SIZE, colourBits,
                                       GLX_ALPHA_SIZE, colourBits,
                                       GLX_DEPTH_SIZE, depthBits,
                                       GLX_STENCIL_SIZE, stencilBits,
                                       GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT | GLX_PBUFFER_BIT,
                                       None };
            int numConfigs = 0;

            if (auto* configs = chooseConfig (display, defaultScreen (display), attributes, &numConfigs))
            {
                // GLX sorts its matches best first, so only the first is tested. The count is
                // checked before configs[0] is read.
                usable = numConfigs > 0 && isHardwareRenderer (gl, display, defaultScreen (display), configs[0]);
                // The array belongs to the caller and must be released with XFree.
                freeData (configs);
            }
        }

        // Closed while both libraries are still loaded, because GLX can hook into the closing of a
        // connection. The destructors then unload gl before x11.
        closeDisplay (display);
        return usable;
    }
}

bool OpenGLAvailability::canCreateContext()
{
    // Initialised once, even when several threads call at the same time. A display change later in
    // the process does not alter the answer.
    static const bool available = probeDisplay();
    return available;
}

#else

bool OpenGLAvailability::canCreateContext()
{
    // Nothing is probed here, so true does not tell hardware from software rendering.
    return true;
}

#endif
