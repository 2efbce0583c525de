/*
 * Renders without a window, into a framebuffer of its own on a surfaceless EGL context. Create
 * runs Init, which gets the shared display, makes a context and then the buffers. The destructor
 * undoes the context and buffers, while the display stays open for other surfaces.
 */
#include "platform/render/OffscreenSurface.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include "platform/core/Log.h"

namespace sawari {

namespace {
EGLDisplay SurfacelessDisplay() {
    // Set up once, on the first call; a failure is kept too, so later calls don't try again.
    static EGLDisplay display = [] {
        EGLDisplay d = EGL_NO_DISPLAY;
        if (epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
            d = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY,
                                         nullptr);
        }
        EGLint major = 0, minor = 0;
        if (d != EGL_NO_DISPLAY && !eglInitialize(d, &major, &minor)) d = EGL_NO_DISPLAY;
        return d;
    }();
    return display;
}
}  // namespace

std::unique_ptr<OffscreenSurface> OffscreenSurface::Create(int width, int height) {
    std::unique_ptr<OffscreenSurface> s(new OffscreenSurface());
    // Returning null destroys the half-made surface, and its destructor frees whatever Init had
    // stored by then.
    if (!s->Init(width, height)) return nullptr;
    return s;
}

bool OffscreenSurface::Init(int width, int height) {
    EGLDisplay d = SurfacelessDisplay();
    if (d == EGL_NO_DISPLAY) {
        Debug::LogWarning("Offscreen rendering: no surfaceless EGL display");
        return false;
    }
    if (!eglBindAPI(EGL_OPENGL_API)) {
        Debug::LogWarning("Offscreen rendering: EGL has no desktop OpenGL");
        return false;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                 3,
                                 EGL_CONTEXT_MINOR_VERSION,
                                 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    // No config is needed, because drawing goes to a framebuffer object and not to an EGL surface.
    EGLContext c = eglCreateContext(d, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (c == EGL_NO_CONTEXT) {
        Debug::LogWarning("Offscreen rendering: no OpenGL 3.3 core context");
        return false;
    }
    // Stored before the buffers are made, so that the destructor can release the context if they
    // fail.
    display_ = d;
    context_ = c;
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    // GL calls act on the current context, so this must come before the buffers are created.
    MakeCurrent();
    if (!buffers_.Create(width_, height_)) {
        Debug::LogWarning("Offscreen rendering: framebuffer incomplete");
        return false;
    }
    return true;
}

OffscreenSurface::~OffscreenSurface() {
    if (!context_) return;
    // The buffers belong to this context, and another may be current by now.
    MakeCurrent();
    buffers_.Release();
    // A context destroyed while current lives on until it is let go, so it is unbound first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

void OffscreenSurface::MakeCurrent() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

void OffscreenSurface::Present() {
    // There is nothing to swap; this waits until all drawing is complete.
    glFinish();
}

}  // namespace sawari
