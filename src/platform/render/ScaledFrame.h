#pragma once
// The world drawn at a fraction of the screen's pixels, then stretched over the screen: a
// cheaper picture on a slow machine. The HUD is drawn afterwards at full size.
#include "platform/render/ColorDepthBuffers.h"

namespace sawari {

class ScaledFrame {
public:
    ScaledFrame() = default;
    ~ScaledFrame();
    ScaledFrame(const ScaledFrame&) = delete;
    ScaledFrame& operator=(const ScaledFrame&) = delete;

    // Sized for the scale of a width × height screen; false when GL refuses it.
    bool Prepare(int width, int height, float scale);
    unsigned framebuffer() const { return buffers_.fbo; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Stretches the picture over the whole target framebuffer.
    void BlitTo(unsigned target, int width, int height) const;

private:
    void Release();
    ColorDepthBuffers buffers_;
    int width_ = 0, height_ = 0;
};

}  // namespace sawari
