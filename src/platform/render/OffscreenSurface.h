#pragma once
// A framebuffer on an EGL surfaceless context (Mesa), for the headless screenshot and tests:
// no X server and no window needed.
#include <memory>

#include "platform/render/ColorDepthBuffers.h"
#include "platform/render/RenderSurface.h"

namespace sawari {

class OffscreenSurface final : public RenderSurface {
public:
    // Null (with one log line) when no EGL device or GL 3.3 core context is available.
    static std::unique_ptr<OffscreenSurface> Create(int width, int height);
    ~OffscreenSurface() override;
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void MakeCurrent() override;
    unsigned framebuffer() const override { return buffers_.fbo; }
    void Present() override;

private:
    OffscreenSurface() = default;
    bool Init(int width, int height);

    void* display_ = nullptr;
    void* context_ = nullptr;
    ColorDepthBuffers buffers_;
    int width_ = 0, height_ = 0;
};

}  // namespace sawari
