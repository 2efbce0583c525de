#pragma once
// A picture for UI images: straight (not premultiplied) RGBA pixels, top row first. The
// renderer uploads it on first use and again when its version changes.
#include <cstdint>
#include <functional>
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
    // A picture of width × height whose pixels `make` works out when they are first asked for
    // (a decode, a painting): a run that draws nothing never pays for them. Pixels of the
    // wrong size come out magenta.
    static std::shared_ptr<Sprite> Deferred(int width, int height,
                                            std::function<std::vector<uint8_t>()> make);
    // A white disc with a soft one-pixel rim, `size` pixels across, for images to tint.
    static std::shared_ptr<Sprite> SoftDisc(int size);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const;
    uint64_t version() const { return version_; }
    // Replaces the picture; false (and nothing changed) for a wrong size.
    bool SetPixels(int width, int height, std::vector<uint8_t> pixels);

private:
    int width_ = 0, height_ = 0;
    mutable std::vector<uint8_t> pixels_;
    mutable std::function<std::vector<uint8_t>()> make_;  // until the pixels are first read
    uint64_t version_ = 0;
};

}  // namespace sawari
