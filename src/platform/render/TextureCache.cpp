/*
 * Uploads sprite pixels to GL on first use or when their version changes, and stamps each texture
 * with the frame that asked for it so that collection can drop the idle ones. Wrapping and
 * filtering live in separate sampler objects, shared by equal settings and kept until the cache is
 * destroyed. Its calls, destruction included, need the GL context current.
 */
#include "platform/render/TextureCache.h"

#include <epoxy/gl.h>

#include "platform/ui/Sprite.h"

namespace sawari {

namespace {
GLint Wrap(TextureWrap w) {
    switch (w) {
        case TextureWrap::ClampToEdge:
            return GL_CLAMP_TO_EDGE;
        case TextureWrap::MirroredRepeat:
            return GL_MIRRORED_REPEAT;
        case TextureWrap::Repeat:
            break;
    }
    return GL_REPEAT;
}

// GL joins both choices in one enum: the first word is the filter within a level, the last the one
// between levels.
GLint MinFilter(TextureFilter f, MipmapMode m) {
    const bool linear = f == TextureFilter::Linear;
    switch (m) {
        case MipmapMode::Nearest:
            return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
        case MipmapMode::Linear:
            return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
        case MipmapMode::None:
            break;
    }
    return linear ? GL_LINEAR : GL_NEAREST;
}
}  // namespace

TextureCache::~TextureCache() {
    for (auto& [sprite, entry] : textures_) {
        if (entry.texture) glDeleteTextures(1, &entry.texture);
    }
    for (auto& [key, sampler] : samplers_) glDeleteSamplers(1, &sampler);
}

unsigned TextureCache::Get(const std::shared_ptr<Sprite>& sprite, uint64_t frame) {
    if (!sprite || sprite->width() <= 0 || sprite->height() <= 0) return 0;
    auto [it, added] = textures_.try_emplace(sprite.get());
    Entry& e = it->second;
    // The map is keyed by address, which a new sprite may reuse after the old one dies. The weak
    // pointer then no longer locks to this sprite, and its pixels are uploaded even if the version
    // numbers agree.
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
        // Mipmapped filters need the full chain of levels, and new pixels in level 0 leave the
        // smaller ones stale.
        glGenerateMipmap(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    e.lastUsedFrame = frame;
    return e.texture;
}

unsigned TextureCache::Sampler(const TextureSampler& s) {
    auto [it, added] = samplers_.try_emplace(s.key(), 0u);
    if (added) {
        glGenSamplers(1, &it->second);
        const unsigned id = it->second;
        glSamplerParameteri(id, GL_TEXTURE_WRAP_S, Wrap(s.wrapU));
        glSamplerParameteri(id, GL_TEXTURE_WRAP_T, Wrap(s.wrapV));
        glSamplerParameteri(id, GL_TEXTURE_MAG_FILTER,
                            s.magFilter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST);
        glSamplerParameteri(id, GL_TEXTURE_MIN_FILTER, MinFilter(s.minFilter, s.mipmaps));
    }
    return it->second;
}

void TextureCache::Collect(uint64_t frame) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        Entry& e = it->second;
        // With keepFrames at 300, a texture last used in frame 100 goes at frame 401. The
        // subtraction is unsigned, so frame must not run behind the last use.
        if (frame - e.lastUsedFrame > keepFrames || e.source.expired()) {
            if (e.texture) glDeleteTextures(1, &e.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sawari
