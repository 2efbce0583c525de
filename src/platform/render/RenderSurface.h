#pragma once
// Where frames are drawn: the game window or an offscreen framebuffer. Both hold a current
// OpenGL 3.3 core context while they live.
#include <cstdint>
#include <string>
#include <vector>

namespace sawari {

class RenderSurface {
public:
    virtual ~RenderSurface() = default;
    // Drawable size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void MakeCurrent() = 0;
    // The GL framebuffer name frames go into (0 for the window).
    virtual unsigned framebuffer() const = 0;
    // Shows the finished frame (swaps the window; nothing offscreen).
    virtual void Present() = 0;
};

// The surface's current pixels as RGBA rows, top row first.
std::vector<uint8_t> ReadPixels(RenderSurface& surface);
// Writes RGBA rows (top row first) as a PNG through a temporary file renamed over the target, so
// a failed write leaves no partial file. Only a regular (or missing) file is replaced. False and
// logged when it cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace sawari
