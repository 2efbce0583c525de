#pragma once
// Flat shapes drawn over the picture in pixels from the bottom-left corner: UI images, fills,
// text quads, the help panel. Collected during a frame, drawn in order in few batches.
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/gl/GlProgram.h"

namespace sawari {

class ScreenOverlay {
public:
    ScreenOverlay() = default;
    ~ScreenOverlay();
    ScreenOverlay(const ScreenOverlay&) = delete;
    ScreenOverlay& operator=(const ScreenOverlay&) = delete;

    void Begin(int width, int height);
    // A quad given by its corners (bottom-left, bottom-right, top-right, top-left).
    void Quad(const Vector2 corners[4], const Color& color, unsigned texture = 0,
              const Vector2 uvMin = {0, 0}, const Vector2 uvMax = {1, 1});
    void Rect(const Vector2& min, const Vector2& max, const Color& color);
    // A picture (RGBA texture) tinted by colour: uv (0, 0) is its top-left corner. Without a
    // texture, the colour alone.
    void PictureQuad(const Vector2 corners[4], const Color& tint, unsigned texture,
                     const Vector2 uvMin = {0, 0}, const Vector2 uvMax = {1, 1});
    void PictureTriangle(const Vector2 corners[3], const Vector2 uv[3], const Color& tint,
                         unsigned texture);
    void End();

    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    // How the fragment shader reads the batch's texture.
    enum class Fill { Flat, Coverage, Picture };
    struct Batch {
        unsigned texture;
        Fill fill;
        int first, count;
    };
    void Push(const Vertex& v, unsigned texture, Fill fill);
    void Push(const Vector2 corners[4], const Color& color, unsigned texture, const Vector2& uvMin,
              const Vector2& uvMax, Fill fill);
    bool Init();

    GlProgram program_;
    unsigned vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;
    bool ready_ = false, failed_ = false;
    int width_ = 0, height_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace sawari
