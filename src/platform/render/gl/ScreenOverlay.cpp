/*
 * Collects triangles in memory and draws them over the picture together. Begin empties the lists,
 * the shape methods append vertices through Push, which groups them into batches by texture and
 * fill, and End uploads everything at once. Batches are drawn in the order they were added, so
 * later shapes cover earlier ones. End makes the GL objects through Init if they do not exist yet.
 */
#include "platform/render/gl/ScreenOverlay.h"

#include <epoxy/gl.h>

#include "platform/render/gl/Shaders.h"

namespace sawari {

ScreenOverlay::~ScreenOverlay() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

bool ScreenOverlay::Init() {
    // A failed build is remembered, so the shaders are not compiled and logged again every frame.
    if (ready_ || failed_) return ready_;
    if (!program_.Build("overlay", shaders::kOverlayVertex, shaders::kOverlayFragment)) {
        failed_ = true;
        return false;
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Eight floats per vertex: position at byte 0, uv at 8, colour at 16.
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    ready_ = true;
    return true;
}

void ScreenOverlay::Begin(int width, int height) {
    width_ = width;
    height_ = height;
    vertices_.clear();
    batches_.clear();
}

void ScreenOverlay::Push(const Vertex& v, unsigned texture, Fill fill) {
    // Shapes without a texture get the same fill, so they can share a batch whichever method added
    // them.
    if (!texture) fill = Fill::Flat;
    // Only the last batch is extended, which keeps the drawing order: a plain rectangle, a quad
    // with texture 5 and another rectangle give three batches, starting at vertices 0, 6 and 12.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().fill != fill) {
        batches_.push_back({texture, fill, static_cast<int>(vertices_.size()), 0});
    }
    vertices_.push_back(v);
    batches_.back().count++;
}

void ScreenOverlay::Quad(const Vector2 c[4], const Color& color, unsigned texture,
                         const Vector2 uvMin, const Vector2 uvMax) {
    Push(c, color, texture, uvMin, uvMax, Fill::Coverage);
}

void ScreenOverlay::PictureQuad(const Vector2 c[4], const Color& tint, unsigned texture,
                                const Vector2 uvMin, const Vector2 uvMax) {
    Push(c, tint, texture, uvMin, uvMax, Fill::Picture);
}

void ScreenOverlay::Push(const Vector2 c[4], const Color& color, unsigned texture,
                         const Vector2& uvMin, const Vector2& uvMax, Fill fill) {
    // Texture rows run top-down, so the top corners take v = uvMin.y.
    const Vector2 uv[4] = {
        {uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
    // Two triangles sharing the diagonal from corner 0 to 2; the corners must go around the quad,
    // starting at the bottom left.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) {
        Push({c[i].x, c[i].y, uv[i].x, uv[i].y, color.r, color.g, color.b, color.a}, texture, fill);
    }
}

void ScreenOverlay::PictureTriangle(const Vector2 c[3], const Vector2 uv[3], const Color& tint,
                                    unsigned texture) {
    for (int i = 0; i < 3; ++i) {
        Push({c[i].x, c[i].y, uv[i].x, uv[i].y, tint.r, tint.g, tint.b, tint.a}, texture,
             Fill::Picture);
    }
}

void ScreenOverlay::Rect(const Vector2& min, const Vector2& max, const Color& color) {
    const Vector2 c[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    Quad(c, color);
}

void ScreenOverlay::End() {
    if (vertices_.empty() || !Init()) return;
    // These states stay set after End, so whatever draws next must choose its own.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has a source factor of one: half transparent over opaque gives 0.5 + 1 * 0.5 = 1. The
    // colour's factor would give 0.25 + 0.5 = 0.75 and leave the target partly transparent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2f(program_.Uniform("uScreen"), static_cast<float>(width_),
                static_cast<float>(height_));
    glUniform1i(program_.Uniform("uTexture"), 0);
    int texturedLoc = program_.Uniform("uTextured");
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    size_t bytes = vertices_.size() * sizeof(Vertex);
    // The storage grows to the largest frame so far; smaller ones overwrite its start.
    if (bytes > capacity_) {
        glBufferData(GL_ARRAY_BUFFER, bytes, vertices_.data(), GL_STREAM_DRAW);
        capacity_ = bytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
    }
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& b : batches_) {
        // The shader receives the fill as a plain number, so renumbering Fill changes what it
        // reads.
        glUniform1i(texturedLoc, static_cast<int>(b.fill));
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawArrays(GL_TRIANGLES, b.first, b.count);
    }
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace sawari
