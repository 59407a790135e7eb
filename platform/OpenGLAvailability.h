#pragma once

/** Whether the framework's OpenGL context is worth using on this machine's display.

    On Linux the framework takes a GL context for granted once it attaches: on a display
    without GLX, or without a frame-buffer configuration of the framework's default pixel
    format, its render thread crashes. A software rasteriser (Mesa's llvmpipe, softpipe,
    swrast) works, but draws on the CPU with a thread per core and costs far more than
    the framework's own software drawing. So this asks the display first, once per
    process, and accepts only a hardware renderer. Elsewhere the framework finds out
    itself, and the answer is always true; the editor then checks the renderer's name
    once a context exists (isSoftwareRenderer).
    Message thread. */
namespace OpenGLAvailability
{
    /** True when a GL context can be made and is drawn by hardware. */
    bool canCreateContext();

    /** True when a GL_RENDERER text names a software rasteriser (or is empty). */
    bool isSoftwareRenderer (const char* rendererName);
}
