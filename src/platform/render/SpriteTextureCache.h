#pragma once
// GL textures of the sprites UI images show, uploaded again when a sprite's pixels change and
// freed when undrawn for a while.
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace sawari {

class Sprite;

class SpriteTextureCache {
public:
    // Frames a sprite may go undrawn before its texture is freed.
    uint64_t keepFrames = 300;

    SpriteTextureCache() = default;
    ~SpriteTextureCache();
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

    // 0 for no sprite.
    unsigned Get(const std::shared_ptr<Sprite>& sprite, uint64_t frame);
    void Collect(uint64_t frame);

private:
    struct Entry {
        unsigned texture = 0;
        uint64_t version = 0;
        uint64_t lastUsedFrame = 0;
        std::weak_ptr<Sprite> source;  // tells a new sprite at a reused address from the old one
    };
    std::unordered_map<const Sprite*, Entry> textures_;
};

}  // namespace sawari
