/*
 * Builds an offscreen framebuffer from one colour and one depth renderbuffer and frees all three
 * together. Create begins by releasing whatever is held, so calling it again is how the buffers
 * change size, and it calls Release once more if GL finds the framebuffer incomplete.
 */
#include "platform/render/ColorDepthBuffers.h"

#include <epoxy/gl.h>

namespace sawari {

bool ColorDepthBuffers::Create(int width, int height) {
    Release();
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(1, &color);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    // Depth only: nothing draws with a stencil, and llvmpipe tests a packed depth-stencil
    // buffer noticeably slower.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Release();
        return false;
    }
    return true;
}

void ColorDepthBuffers::Release() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (color) glDeleteRenderbuffers(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    // Zero marks a handle as not held, so a repeated Release deletes nothing twice.
    fbo = color = depth = 0;
}

}  // namespace sawari
