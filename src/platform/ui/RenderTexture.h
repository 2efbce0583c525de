#pragma once
// A picture a camera draws into instead of the screen (a minimap, a map panel); UI images can
// show it. Plain data: the renderer keeps its GL side and remakes it when the size changes.
#include <algorithm>

namespace sawari {

class RenderTexture {
public:
    RenderTexture(int width, int height) { Resize(width, height); }

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels, at least one a side.
    void Resize(int width, int height) {
        width_ = std::max(width, 1);
        height_ = std::max(height, 1);
    }

private:
    int width_ = 1, height_ = 1;
};

}  // namespace sawari
