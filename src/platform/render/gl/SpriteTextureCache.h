#pragma once
// GL textures of sprites (the pictures UI images show, or the world's materials with their mip
// levels), uploaded again when a sprite's pixels change and freed when undrawn for a while.
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace sawari {

class Sprite;

class SpriteTextureCache {
public:
    // Frames a sprite may go undrawn before its texture is freed.
    uint64_t keepFrames = 300;

    // With mip levels the texture is read through a sampler, which sets its filters and wrap.
    explicit SpriteTextureCache(bool mipmaps = false) : mipmaps_(mipmaps) {}
    ~SpriteTextureCache();
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

    // 0 for no sprite or an empty one.
    unsigned Get(const std::shared_ptr<Sprite>& sprite, uint64_t frame);
    void Collect(uint64_t frame);

private:
    struct Entry {
        unsigned texture = 0;
        uint64_t version = 0;
        uint64_t lastUsedFrame = 0;
        std::weak_ptr<Sprite> source;  // tells a new sprite at a reused address from the old one
    };
    bool mipmaps_;
    std::unordered_map<const Sprite*, Entry> textures_;
};

}  // namespace sawari
