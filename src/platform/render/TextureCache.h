#pragma once
// GL textures of the world's materials, with their mip levels, uploaded again when a sprite's
// pixels change and freed when undrawn for a while; and one GL sampler per way of reading them.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/TextureSampler.h"

namespace sawari {

class Sprite;

class TextureCache {
public:
    // Frames a texture may go undrawn before it is freed.
    uint64_t keepFrames = 300;

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // 0 for no sprite or an empty one.
    unsigned Get(const std::shared_ptr<Sprite>& sprite, uint64_t frame);
    unsigned Sampler(const TextureSampler& sampler);
    void Collect(uint64_t frame);

private:
    struct Entry {
        unsigned texture = 0;
        uint64_t version = 0;
        uint64_t lastUsedFrame = 0;
        std::weak_ptr<Sprite> source;  // tells a new sprite at a reused address from the old one
    };
    std::unordered_map<const Sprite*, Entry> textures_;
    std::unordered_map<uint32_t, unsigned> samplers_;
};

}  // namespace sawari
