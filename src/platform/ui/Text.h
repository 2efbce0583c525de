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

// A line or block of text (UTF-8; Devanagari is shaped when drawn).
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;  // px
    TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace sawari
