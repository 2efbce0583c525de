#pragma once
// Laid-out lines as GL coverage textures, kept while they are drawn; a line seen again costs a
// lookup, no shaping and no upload.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/StringHash.h"
#include "platform/math/Math.h"
#include "platform/render/text/TextLayout.h"

namespace sawari {

// The texture holds only the inked part of the laid-out box: blank rows and columns would
// still cost a blend per pixel.
struct TextTexture {
    unsigned texture = 0;                                 // 0 for text that draws nothing
    int width = 0, height = 0;                            // the laid-out box, px
    int inkX = 0, inkY = 0, inkWidth = 0, inkHeight = 0;  // the texture's part, from the top left
    int pixelSize = 0;
    TextAlign align = TextAlign::Left;
    int wrapWidth = 0;
    uint64_t lastUsedFrame = 0;

    // Where the ink lies when the box is drawn from min to max (y up).
    void InkRect(const Vector2& min, const Vector2& max, Vector2& inkMin, Vector2& inkMax) const;
};

class TextTextureCache {
public:
    // Frames a text may go undrawn before its texture is freed.
    uint64_t keepFrames = 120;

    explicit TextTextureCache(FontSet& fonts) : fonts_(fonts) {}
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // wrapWidth as for LayoutText: 0 keeps each line whole.
    TextTexture Get(std::string_view text, int pixelSize, TextAlign align, uint64_t frame,
                    int wrapWidth = 0);
    void Collect(uint64_t frame);
    size_t size() const;

private:
    using Map =
        std::unordered_map<std::string, std::vector<TextTexture>, StringHash, std::equal_to<>>;
    FontSet& fonts_;
    Map entries_;
};

}  // namespace sawari
