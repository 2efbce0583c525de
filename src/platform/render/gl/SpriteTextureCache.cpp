/*
 * Keeps one GL texture per sprite address, uploaded on the first Get and again when the sprite's
 * version differs from the one stored. Get stamps the entry with the caller's frame number, and
 * Collect measures its age from that stamp. These calls and the destructor need the GL context
 * current.
 */
#include "platform/render/gl/SpriteTextureCache.h"

#include <epoxy/gl.h>

#include "platform/ui/Sprite.h"

namespace sawari {

SpriteTextureCache::~SpriteTextureCache() {
    for (auto& [sprite, entry] : textures_) {
        if (entry.texture) glDeleteTextures(1, &entry.texture);
    }
}

unsigned SpriteTextureCache::Get(const std::shared_ptr<Sprite>& sprite, uint64_t frame) {
    if (!sprite || sprite->width() <= 0 || sprite->height() <= 0) return 0;
    auto [it, added] = textures_.try_emplace(sprite.get());
    Entry& e = it->second;
    // A new sprite at a freed one's address finds the old entry, but the weak pointer no longer
    // locks to it, so its pixels go up even if the versions match.
    const bool same = !added && e.source.lock() == sprite;
    if (!same || e.version != sprite->version()) {
        e.source = sprite;
        e.version = sprite->version();
        if (!e.texture) glGenTextures(1, &e.texture);
        glBindTexture(GL_TEXTURE_2D, e.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Sprites keep the top row first and glTF's uv (0, 0) is the picture's top-left
        // corner, so the rows go up as they are: uv v = 0 reads the first row.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite->width(), sprite->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, sprite->pixels().data());
        if (mipmaps_) {
            glGenerateMipmap(GL_TEXTURE_2D);
        } else {
            // GL's default minifying filter expects mip levels; without them the texture would be
            // incomplete.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    e.lastUsedFrame = frame;
    return e.texture;
}

void SpriteTextureCache::Collect(uint64_t frame) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        Entry& e = it->second;
        // With keepFrames at 300, a texture last used in frame 100 survives frame 400 and goes at
        // 401. The subtraction is unsigned: a frame below the stamp wraps to a huge age.
        if (frame - e.lastUsedFrame > keepFrames || e.source.expired()) {
            if (e.texture) glDeleteTextures(1, &e.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sawari
