/*
 * Makes sprites from image files, raw pixels, a painted disc or a function that runs later. Load
 * and SoftDisc go through FromPixels, and so through the size check in SetPixels. Deferred stores
 * only the size and the function; the first pixels() call runs it and keeps the result. version_
 * rises when a picture is set or promised, not when deferred pixels are worked out.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "platform/core/Log.h"

namespace sawari {

namespace {
struct ImageFree {
    void operator()(unsigned char* p) const { stbi_image_free(p); }
};
}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file has, which the byte count below
    // relies on. ImageFree releases the buffer on every return.
    std::unique_ptr<unsigned char, ImageFree> data(stbi_load(path.c_str(), &w, &h, &channels, 4));
    if (!data || w <= 0 || h <= 0) {
        Debug::LogWarning("Sprite: cannot read " + path);
        return nullptr;
    }
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    return FromPixels(w, h, std::vector<uint8_t>(data.get(), data.get() + bytes));
}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, std::vector<uint8_t> pixels) {
    auto sprite = std::make_shared<Sprite>();
    if (!sprite->SetPixels(width, height, std::move(pixels))) return nullptr;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Deferred(int width, int height,
                                         std::function<std::vector<uint8_t>()> make) {
    if (width <= 0 || height <= 0 || !make) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->width_ = width;
    sprite->height_ = height;
    sprite->make_ = std::move(make);
    ++sprite->version_;
    return sprite;
}

const std::vector<uint8_t>& Sprite::pixels() const {
    if (make_) {
        std::vector<uint8_t> made = make_();
        // Dropped after one run, so later calls return the stored pixels, even when the result had
        // the wrong size.
        make_ = nullptr;
        const size_t bytes = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
        if (made.size() == bytes) {
            pixels_ = std::move(made);
        } else {
            pixels_.assign(bytes, 255);
            for (size_t i = 1; i < bytes; i += 4) pixels_[i] = 0;  // magenta: no green
        }
    }
    return pixels_;
}

std::shared_ptr<Sprite> Sprite::SoftDisc(int size) {
    const int n = std::max(size, 1);
    std::vector<uint8_t> px(static_cast<size_t>(n) * static_cast<size_t>(n) * 4);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            // (1 - r) * n / 2 is the distance to the rim in pixels, so alpha fades over the last
            // one. With n = 4, pixel (1, 0) has r of about 0.79 and alpha 0.42, the corner gets 0
            // and pixel (1, 1) is opaque.
            float a = std::clamp((1.0f - r) * n * 0.5f, 0.0f, 1.0f);
            uint8_t* p = &px[static_cast<size_t>(y * n + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(a * 255);
        }
    }
    return FromPixels(n, n, std::move(px));
}

bool Sprite::SetPixels(int width, int height, std::vector<uint8_t> pixels) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return false;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    // A pending function must go, or the next pixels() call would overwrite the new picture with
    // its own.
    make_ = nullptr;
    ++version_;
    return true;
}

}  // namespace sawari
