/*
 * Turns sampling settings into GL sampler objects, one per distinct key, made on first request and
 * kept until the cache is destroyed. Wrap and MinFilter translate the settings into GL's
 * constants.
 */
#include "platform/render/gl/TextureCache.h"

#include <epoxy/gl.h>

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

// GL packs two choices into one constant: filtering within a level, then between levels. Linear
// with MipmapMode::Nearest gives GL_LINEAR_MIPMAP_NEAREST, blended texels from the closest level.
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
    for (auto& [key, sampler] : samplers_) glDeleteSamplers(1, &sampler);
}

unsigned TextureCache::Sampler(const TextureSampler& s) {
    auto [it, added] = samplers_.try_emplace(s.key(), 0u);
    // Parameters are set only at creation, so settings with equal keys share the first one's
    // sampler; key() must tell apart every field read here.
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

}  // namespace sawari
