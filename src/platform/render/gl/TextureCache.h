#pragma once
// GL textures of the world's materials, with their mip levels, uploaded again when a sprite's
// pixels change and freed when undrawn for a while; and one GL sampler per way of reading them.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/TextureSampler.h"
#include "platform/render/gl/SpriteTextureCache.h"

namespace sawari {

class Sprite;

class TextureCache {
public:
    TextureCache() : pictures_(true) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // 0 for no sprite or an empty one.
    unsigned Get(const std::shared_ptr<Sprite>& sprite, uint64_t frame) {
        return pictures_.Get(sprite, frame);
    }
    unsigned Sampler(const TextureSampler& sampler);
    void Collect(uint64_t frame) { pictures_.Collect(frame); }

private:
    SpriteTextureCache pictures_;
    std::unordered_map<uint32_t, unsigned> samplers_;
};

}  // namespace sawari
