#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace sawari {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class HorizontalWrapMode { Wrap, Overflow };

// A line or block of text (UTF-8; Devanagari is shaped when drawn). Wrapped, lines break at
// spaces to fit the rect's width (a rect without width does not wrap).
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;  // px
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
};

}  // namespace sawari
