#pragma once
// A picture for UI images: straight (not premultiplied) RGBA pixels, top row first. The
// renderer uploads it on first use and again when its version changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sawari {

class Sprite {
public:
    // Null (with one warning) when the file is missing or not an image.
    static std::shared_ptr<Sprite> Load(const std::string& path);
    // Null unless pixels holds width × height × 4 bytes.
    static std::shared_ptr<Sprite> FromPixels(int width, int height, std::vector<uint8_t> pixels);
    // A white disc with a soft one-pixel rim, `size` pixels across, for images to tint.
    static std::shared_ptr<Sprite> SoftDisc(int size);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    uint64_t version() const { return version_; }
    // Replaces the picture; false (and nothing changed) for a wrong size.
    bool SetPixels(int width, int height, std::vector<uint8_t> pixels);

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 0;
};

}  // namespace sawari
