#pragma once
// One step of a plan file on the step's own object: what to do, where and what ends it. The
// object's name is the step's name; its children are the way points, in order.
#include "game/autoplay/ErrandPlan.h"
#include "platform/core/Component.h"

namespace sawari {

class ErrandStepData : public Component {
public:
    // Everything but the name and the way points; the fields a file leaves out keep the
    // defaults of a new step.
    ErrandStep step;
};

}  // namespace sawari
