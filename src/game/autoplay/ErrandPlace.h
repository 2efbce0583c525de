#pragma once
// A way point of a plan file's step, on a child of the step's object: a scene object of the
// world and an offset from it.
#include "game/autoplay/ErrandPlan.h"
#include "platform/core/Component.h"

namespace sawari {

class ErrandPlace : public Component {
public:
    Place place;
};

}  // namespace sawari
