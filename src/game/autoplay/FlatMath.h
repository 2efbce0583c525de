#pragma once
// Distances over the ground, height left out: how the scripted player judges how far it is.
#include <cmath>

#include "platform/math/Math.h"

namespace sawari {

inline float FlatLength(const Vector3& v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}
inline float FlatDistance(const Vector3& a, const Vector3& b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace sawari
