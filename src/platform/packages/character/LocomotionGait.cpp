#include "platform/packages/character/LocomotionGait.h"

#include <algorithm>

namespace sawari {

GaitPace LocomotionGait::Pace(float groundSpeed, bool crouching) const {
    struct Anchor {
        float blend, speed, cycle;
    };
    const Anchor standing[] = {{0.5f, walkClipSpeed, walkClipCycle},
                               {1.0f, runClipSpeed, runClipCycle},
                               {1.5f, sprintClipSpeed, sprintClipCycle}};
    const Anchor crouched[] = {{0.5f, crouchWalkClipSpeed, crouchWalkClipCycle}};
    const Anchor* anchors = crouching ? crouched : standing;
    const int count = crouching ? 1 : 3;
    const float s = std::max(groundSpeed, 0.0f);
    const Anchor& first = anchors[0];
    if (first.speed <= 0) return {};
    const float still = std::clamp(stillSpeed, 1e-3f, first.speed);
    if (s < still) {
        // The stride slows no further: it gives way to the standing pose instead, so a body
        // that creeps or comes to rest does not freeze mid-step.
        return {first.blend * s / still, still / first.speed};
    }
    if (s <= first.speed) return {first.blend, s / first.speed};
    for (int i = 1; i < count; ++i) {
        const Anchor& a = anchors[i - 1];
        const Anchor& b = anchors[i];
        if (s > b.speed || b.speed <= a.speed) continue;
        // Between two strides the blend follows the speed. The blend plays both in step over
        // the weighted mean of their cycles, so it covers their weighted strides in that time.
        float t = (s - a.speed) / (b.speed - a.speed);
        float cycle = (1 - t) * a.cycle + t * b.cycle;
        float stride = (1 - t) * a.speed * a.cycle + t * b.speed * b.cycle;
        float rate = cycle > 0 && stride > 0 ? s * cycle / stride : 1;
        rate /= 1 - std::clamp(blendShortening, 0.0f, 0.5f) * 4 * t * (1 - t);
        return {a.blend + (b.blend - a.blend) * t, rate};
    }
    const Anchor& last = anchors[count - 1];
    return {last.blend, std::min(s / last.speed, std::max(maxRate, 1.0f))};
}

}  // namespace sawari
