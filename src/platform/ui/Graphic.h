#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

// Something drawn on a canvas.
class Graphic : public Behaviour {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;  // receives clicks
};

}  // namespace sawari
