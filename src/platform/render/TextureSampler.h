#pragma once
// How a material's texture is read: wrap per axis, filters and mipmaps. The defaults are what
// a glTF sampler means when it leaves a value out.
#include <cstdint>

namespace sawari {

enum class TextureWrap : uint8_t { Repeat, ClampToEdge, MirroredRepeat };
enum class TextureFilter : uint8_t { Nearest, Linear };
// Between mip levels: none (the full picture only), the nearest level, or a blend of two.
enum class MipmapMode : uint8_t { None, Nearest, Linear };

struct TextureSampler {
    TextureWrap wrapU = TextureWrap::Repeat;
    TextureWrap wrapV = TextureWrap::Repeat;
    TextureFilter magFilter = TextureFilter::Linear;
    TextureFilter minFilter = TextureFilter::Linear;
    MipmapMode mipmaps = MipmapMode::Linear;

    // Packed for lookups and comparisons.
    uint32_t key() const {
        return static_cast<uint32_t>(wrapU) | static_cast<uint32_t>(wrapV) << 2 |
               static_cast<uint32_t>(magFilter) << 4 | static_cast<uint32_t>(minFilter) << 5 |
               static_cast<uint32_t>(mipmaps) << 6;
    }
    bool operator==(const TextureSampler& o) const { return key() == o.key(); }
};

}  // namespace sawari
