#pragma once
#include "riding/boarding/BoardingEnums.h"
#include "riding/boarding/qvCameraRotationLimit.h"

namespace sawari {

// The view from a pivot on the car: the look turns the camera within limits.
struct qvOutsideModeData {
    bool useMode = true;
    qvCameraRotationLimit rotationLimit;
    qvUpdateMode updateMode = qvUpdateMode::AfterFrame;
};

}  // namespace sawari
