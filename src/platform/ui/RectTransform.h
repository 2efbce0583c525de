#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

// Placement of a UI element inside its parent's rectangle, in canvas pixels. Rotation is the
// object's own local rotation.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};  // 0..1 of the parent's rectangle
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};  // pivot offset from the anchors, px
    glm::vec2 sizeDelta{100, 100};     // px (the size when both anchors coincide)
    glm::vec2 pivot{0.5f, 0.5f};       // 0..1 of the own rectangle
};

}  // namespace sawari
