#pragma once
// The character's looks at the ground around its feet: what is below, whether a step lies
// ahead, whether there is room to stand. Plain functions over the physics queries, so the
// motor layer stays a thin template.
#include <cstdint>

#include "platform/math/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace sawari {

struct GroundProbe {
    bool hit = false;
    float distance = 10;  // m from the feet down to the ground
    Vector3 normal{0, 1, 0};
    float angle = 0;  // degrees between the ground under the feet and up
    RaycastHit raw;
};

// A sphere of `radius` cast down from just above `feet`; the normal comes from a ray under the
// feet so that step edges do not read as slopes.
GroundProbe ProbeGround(const Vector3& feet, float radius, int32_t layerMask);

// Height (m, above `feet`) of a flat step within reach ahead along `direction` (horizontal,
// unit), or a negative value when there is none or no room to stand on it. `capsuleHeight`
// must fit above the step.
float FindStepUp(const Vector3& feet, const Vector3& direction, float radius, float capsuleHeight,
                 float maxStep, int32_t layerMask);

// True when a sphere of 0.9 × radius moved up `distance` from `from` touches nothing.
bool HeadRoom(const Vector3& from, float radius, float distance, int32_t layerMask);

}  // namespace sawari
