#pragma once
// Where a lamp can add light: which surfaces it reaches and the pixels it can cover. A spot
// light lights only inside its cone, so it is bounded by the cone, not by its range's sphere.
#include "platform/math/Math.h"

namespace sawari {

struct PointLightData;

// Whether the lamp can light some point of the sphere (conservative).
bool LampReaches(const PointLightData& light, const Vector3& centre, float radius);

// The pixels (x, y, width, height of a width × height view) that can hold a point the lamp
// lights; false when none of them can.
bool LampScreenRect(const PointLightData& light, const Matrix4x4& viewProj, int width, int height,
                    int rect[4]);

}  // namespace sawari
