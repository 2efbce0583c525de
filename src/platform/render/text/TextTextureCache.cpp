/*
 * Keeps one GL texture per combination of text, pixel size, alignment and wrap width. Get returns
 * a stored entry or lays the text out, crops it to its ink and uploads it; Collect frees entries
 * that have not been asked for lately. Both take the caller's frame counter, and the calls that
 * touch textures, the destructor included, need the GL context current.
 */
#include "platform/render/text/TextTextureCache.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace sawari {

// Ink offsets count down from the top while y here points up, hence the subtraction from max.y. A
// 100×20 box drawn from (0,0) to (200,40) with ink at (10,4) sized 50×8 gives (20,16) to (120,32).
void TextTexture::InkRect(const Vector2& min, const Vector2& max, Vector2& inkMin,
                          Vector2& inkMax) const {
    const Vector2 scale(width > 0 ? (max.x - min.x) / static_cast<float>(width) : 0,
                        height > 0 ? (max.y - min.y) / static_cast<float>(height) : 0);
    inkMin = {min.x + static_cast<float>(inkX) * scale.x,
              max.y - static_cast<float>(inkY + inkHeight) * scale.y};
    inkMax = {inkMin.x + static_cast<float>(inkWidth) * scale.x,
              max.y - static_cast<float>(inkY) * scale.y};
}

TextTextureCache::~TextTextureCache() {
    for (auto& [text, list] : entries_) {
        for (TextTexture& t : list) {
            if (t.texture) glDeleteTextures(1, &t.texture);
        }
    }
}

TextTexture TextTextureCache::Get(std::string_view text, int pixelSize, TextAlign align,
                                  uint64_t frame, int wrapWidth) {
    // Negative widths mean no wrapping, so they share the entry stored for 0.
    wrapWidth = std::max(wrapWidth, 0);
    auto it = entries_.find(text);
    if (it == entries_.end()) it = entries_.emplace(std::string(text), 0).first;
    for (TextTexture& t : it->second) {
        if (t.pixelSize == pixelSize && t.align == align && t.wrapWidth == wrapWidth) {
            t.lastUsedFrame = frame;
            return t;
        }
    }
    TextImage image = LayoutText(fonts_, text, pixelSize, align, wrapWidth);
    TextTexture t;
    t.pixelSize = pixelSize;
    t.align = align;
    t.wrapWidth = wrapWidth;
    t.lastUsedFrame = frame;
    t.width = image.width;
    t.height = image.height;
    // The bounds start inside out; x1 still at -1 after the scan means no ink. Such a text is
    // cached with texture 0, so it is not laid out again while in use.
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = &image.coverage[static_cast<size_t>(y) * image.width];
        for (int x = 0; x < image.width; ++x) {
            if (!row[x]) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = y;
        }
    }
    if (x1 >= 0) {
        t.inkX = x0;
        t.inkY = y0;
        t.inkWidth = x1 - x0 + 1;
        t.inkHeight = y1 - y0 + 1;
        glGenTextures(1, &t.texture);
        glBindTexture(GL_TEXTURE_2D, t.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The upload starts at the first inked pixel but steps by full image rows, which crops
        // without a copy.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, image.width);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, t.inkWidth, t.inkHeight, 0, GL_RED, GL_UNSIGNED_BYTE,
                     &image.coverage[static_cast<size_t>(y0) * image.width + x0]);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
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
            // Last used at frame 10 with keepFrames 120, an entry survives frame 130 and goes at
            // 131. The subtraction is unsigned, so `frame` must not run behind lastUsedFrame.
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

// Counts the stored variants, so one text at two sizes counts twice.
size_t TextTextureCache::size() const {
    size_t n = 0;
    for (const auto& [text, list] : entries_) n += list.size();
    return n;
}

}  // namespace sawari
