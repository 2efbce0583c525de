/*
 * Places a UI rectangle on a canvas 720 units high, checks whether laid-out text fits a rectangle
 * at a given screen height, and tests the script order of a line.
 */
#include "support/TextFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"

#include "platform/render/text/ScriptRuns.h"
#include "platform/render/text/TextLayout.h"

namespace sawari::test {

UiRect PlaceOnCanvas(const GameObject& g, float width) {
    std::vector<const RectTransform*> chain;
    for (const Transform* t = &g.transform(); t; t = t->parent()) {
        if (const auto* rt = t->gameObject().GetComponent<RectTransform>()) chain.push_back(rt);
    }
    UiRect r{{0, 0}, {width, 720}};
    // The chain was gathered from the object upwards, so it is walked backwards: a parent's
    // rectangle must be known before its child's.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) r = PlaceRect(**it, r);
    return r;
}

std::string TextSpill(FontSet& fonts, const std::string& line, int fontSize, const UiRect& rect,
                      int screenHeight) {
    constexpr float kCanvasHeight = 720;
    float scale = static_cast<float>(screenHeight) / kCanvasHeight;
    int pixels = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    // At a screen height of 1080 the scale is 1.5, so a width of 100 wraps at 150 pixels. The 0.01
    // keeps a product such as 149.999 from losing a pixel.
    int wrap = static_cast<int>(std::floor((rect.max.x - rect.min.x) * scale + 0.01f));
    TextImage img = LayoutText(fonts, line, pixels, TextAlign::Center, wrap);
    if (img.width > wrap) return "wider than its rect";
    if (img.height > std::ceil((rect.max.y - rect.min.y) * scale)) return "taller than its rect";
    return {};
}

bool HindiThenEnglish(const std::string& line) {
    bool hindi = false;
    size_t pos = 0;
    while (pos < line.size()) {
        uint32_t cp = NextCodePoint(line, pos);
        bool latin = (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
        if (cp >= 0x0900 && cp <= 0x097F) hindi = true;
        // The first Latin letter decides the result; a line without one falls through to false.
        if (latin) return hindi;
    }
    return false;
}

}  // namespace sawari::test
