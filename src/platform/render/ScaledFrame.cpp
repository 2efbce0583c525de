/*
 * Keeps an off-screen target at a fraction of the screen's size, reusing its buffers while the
 * rounded size holds, and stretches its colour over another framebuffer.
 */
#include "platform/render/ScaledFrame.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace sawari {

ScaledFrame::~ScaledFrame() {
    Release();
}

void ScaledFrame::Release() {
    buffers_.Release();
    width_ = height_ = 0;
}

bool ScaledFrame::Prepare(int width, int height, float scale) {
    // At least one pixel each way: 1 × 0.3 rounds to 0 and becomes 1.
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    if (buffers_.fbo && w == width_ && h == height_) return true;
    Release();
    if (!buffers_.Create(w, h)) return false;
    width_ = w;
    height_ = h;
    return true;
}

void ScaledFrame::BlitTo(unsigned target, int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, buffers_.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // Later draws and reads both use the target again.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

}  // namespace sawari
