/*
 * Keeps a framebuffer with a colour texture and a depth buffer for each render texture, found by
 * its address. Get builds the target, or rebuilds it in place when the texture is another one or
 * has a new size, then stamps the frame and returns a pointer into the map. Collect frees entries
 * by that stamp, so such a pointer must not be kept across it.
 */
#include "platform/render/gl/RenderTargetCache.h"

#include <epoxy/gl.h>

#include "platform/core/Log.h"
#include "platform/ui/RenderTexture.h"

namespace sawari {

RenderTargetCache::~RenderTargetCache() {
    for (auto& [texture, entry] : targets_) Release(entry.target);
}

void RenderTargetCache::Release(Target& t) {
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    // With the ids back at 0 a repeated Release deletes nothing; a fresh entry passes through
    // Get's Release the same way.
    t = Target{};
}

const RenderTargetCache::Target* RenderTargetCache::Get(
    const std::shared_ptr<RenderTexture>& texture, uint64_t frame) {
    if (!texture) return nullptr;
    auto [it, added] = targets_.try_emplace(texture.get());
    Entry& e = it->second;
    // A new texture at a dead one's address fails this test even when the sizes agree.
    const bool same = !added && e.source.lock() == texture;
    if (!same || e.target.width != texture->width() || e.target.height != texture->height()) {
        Release(e.target);
        e.source = texture;
        Target& t = e.target;
        t.width = texture->width();
        t.height = texture->height();
        GLint previous = 0;
        // Get may run while another framebuffer is being drawn to, so its binding is put back at
        // the end.
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
        glGenTextures(1, &t.color);
        glBindTexture(GL_TEXTURE_2D, t.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // The default minifying filter wants mipmaps; with this single level the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glGenFramebuffers(1, &t.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        e.complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (e.complete) {
            // Shown before any camera drew into it: nothing, not leftover memory.
            glDisable(GL_SCISSOR_TEST);
            glViewport(0, 0, t.width, t.height);
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
            Debug::LogError("RenderTexture: cannot make a ", t.width, "×", t.height,
                            " framebuffer");
        }
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(previous));
    }
    e.lastUsedFrame = frame;
    // A failed target stays in the map with its size, so it is not remade and logged again at each
    // call.
    return e.complete ? &e.target : nullptr;
}

void RenderTargetCache::Collect(uint64_t frame) {
    for (auto it = targets_.begin(); it != targets_.end();) {
        Entry& e = it->second;
        if (frame - e.lastUsedFrame > keepFrames || e.source.expired()) {
            Release(e.target);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sawari
