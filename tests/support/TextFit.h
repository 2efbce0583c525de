#pragma once
// Whether a line, laid out as the renderer does on a screen of some height (wrapped to the
// rect's width at the scaled font size), stays inside its rect; and whether a line reads Hindi
// first, then English.
#include <string>

#include "platform/render/text/FontSet.h"
#include "platform/ui/RectLayout.h"

namespace sawari {
class GameObject;
}

namespace sawari::test {

// The object's rectangle on a canvas `width` units wide and 720 high, through every
// RectTransform above it.
UiRect PlaceOnCanvas(const GameObject& g, float width);

// Empty when it fits; otherwise what spills.
std::string TextSpill(FontSet& fonts, const std::string& line, int fontSize, const UiRect& rect,
                      int screenHeight);

// A Devanagari letter before the first Latin one, and a Latin one after it.
bool HindiThenEnglish(const std::string& line);

}  // namespace sawari::test
