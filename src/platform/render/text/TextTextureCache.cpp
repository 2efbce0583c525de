#include "platform/render/text/TextTextureCache.h"

#include <epoxy/gl.h>

namespace sawari {

TextTextureCache::~TextTextureCache() {
    for (auto& [text, list] : entries_) {
        for (TextTexture& t : list) {
            if (t.texture) glDeleteTextures(1, &t.texture);
        }
    }
}

TextTexture TextTextureCache::Get(std::string_view text, int pixelSize, TextAlign align,
                                  uint64_t frame) {
    auto it = entries_.find(text);
    if (it == entries_.end()) it = entries_.emplace(std::string(text), 0).first;
    for (TextTexture& t : it->second) {
        if (t.pixelSize == pixelSize && t.align == align) {
            t.lastUsedFrame = frame;
            return t;
        }
    }
    TextImage image = LayoutText(fonts_, text, pixelSize, align);
    TextTexture t;
    t.pixelSize = pixelSize;
    t.align = align;
    t.lastUsedFrame = frame;
    if (!image.empty()) {
        t.width = image.width;
        t.height = image.height;
        glGenTextures(1, &t.texture);
        glBindTexture(GL_TEXTURE_2D, t.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, image.width, image.height, 0, GL_RED,
                     GL_UNSIGNED_BYTE, image.coverage.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    it->second.push_back(t);
    return it->second.back();
}

void TextTextureCache::Collect(uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto& list = it->second;
        for (size_t i = 0; i < list.size();) {
            if (frame - list[i].lastUsedFrame > keepFrames) {
                if (list[i].texture) glDeleteTextures(1, &list[i].texture);
                list.erase(list.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
        it = list.empty() ? entries_.erase(it) : std::next(it);
    }
}

size_t TextTextureCache::size() const {
    size_t n = 0;
    for (const auto& [text, list] : entries_) n += list.size();
    return n;
}

}  // namespace sawari
