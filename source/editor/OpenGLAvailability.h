#pragma once

/** Whether the framework's OpenGL context can work on this machine's display.

    On Linux the framework takes a GL context for granted once it attaches: on a display
    without GLX, or without a frame-buffer configuration of the framework's default pixel
    format, its render thread crashes. This asks the display first, once per process.
    Elsewhere the framework finds out itself, and the answer is always true.
    Message thread. */
namespace OpenGLAvailability
{
    bool canCreateContext();
}
