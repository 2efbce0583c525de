#pragma once
// Lays a text out as a coverage image: lines split on '\n', each line split into script runs,
// every run shaped with its own face and HarfBuzz script, all runs of a line on one baseline.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/text/FontSet.h"

namespace sawari {

enum class TextAlign { Left, Center, Right };

struct TextImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  // width × height, top row first, 0..255
    bool empty() const { return width == 0 || height == 0; }
};

TextImage LayoutText(FontSet& fonts, std::string_view utf8, int pixelSize,
                     TextAlign align = TextAlign::Left);

}  // namespace sawari
