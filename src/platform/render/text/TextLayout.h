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

// wrapWidth > 0 breaks lines at spaces so that each fits that many pixels; a word wider than
// that keeps a line of its own.
TextImage LayoutText(FontSet& fonts, std::string_view utf8, int pixelSize,
                     TextAlign align = TextAlign::Left, int wrapWidth = 0);

// The shaped width of one line, px.
int MeasureLine(FontSet& fonts, std::string_view line, int pixelSize);

// The line broken at spaces into pieces that fit wrapWidth (see LayoutText).
std::vector<std::string_view> WrapLine(FontSet& fonts, std::string_view line, int pixelSize,
                                       int wrapWidth);

}  // namespace sawari
