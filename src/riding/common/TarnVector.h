#pragma once
#include "platform/math/Math.h"

namespace sawari {

class TarnVector {
public:
    // `forward` pitched by upAngle degrees about +X (positive tips +Z toward -Y).
    static Vector3 UpAngleDirection(float upAngle, const Vector3& forward);
};

}  // namespace sawari
