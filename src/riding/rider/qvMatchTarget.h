#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace sawari {

// A stretch of an animation in normalised time.
struct qvMatchTargetTime {
    float start = 0;
    float end = 0;
    qvMatchTargetTime() = default;
    qvMatchTargetTime(float start_, float end_) : start(start_), end(end_) {}
};

// Where an animation's root should end up, and over which stretch of it.
struct qvMatchTarget {
    Ref<Transform> matchTarget;
    std::string animation;
    qvMatchTargetTime matchTime{0, 0.9f};
};

}  // namespace sawari
