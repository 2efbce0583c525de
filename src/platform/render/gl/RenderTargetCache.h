#pragma once
// The GL framebuffers behind render textures: made on first use (cleared to transparent black),
// remade when the size changes, freed when unused for a while or when the texture is gone.
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace sawari {

class RenderTexture;

class RenderTargetCache {
public:
    // Frames a target may go unused before it is freed.
    uint64_t keepFrames = 300;

    struct Target {
        unsigned framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };

    RenderTargetCache() = default;
    ~RenderTargetCache();
    RenderTargetCache(const RenderTargetCache&) = delete;
    RenderTargetCache& operator=(const RenderTargetCache&) = delete;

    // Null for no texture or when the framebuffer cannot be made.
    const Target* Get(const std::shared_ptr<RenderTexture>& texture, uint64_t frame);
    void Collect(uint64_t frame);

private:
    struct Entry {
        Target target;
        bool complete = false;
        uint64_t lastUsedFrame = 0;
        std::weak_ptr<RenderTexture> source;  // tells a new texture at a reused address apart
    };
    static void Release(Target& t);
    std::unordered_map<const RenderTexture*, Entry> targets_;
};

}  // namespace sawari
