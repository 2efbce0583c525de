/*
 * Pitches a direction about the fixed X axis; one along X comes back unchanged.
 */
#include "riding/common/TarnVector.h"

namespace sawari {

Vector3 TarnVector::UpAngleDirection(float upAngle, const Vector3& forward) {
    return Quat::Euler(upAngle, 0.0f, 0.0f) * forward;
}

}  // namespace sawari
