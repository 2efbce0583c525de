#pragma once
#include "riding/common/qvFloatMinMax.h"
#include "riding/common/qvFloatOrigin.h"

namespace sawari {

// How far and how fast a vehicle camera mode turns with the look.
struct qvCameraRotationLimit {
    qvFloatOrigin horizontal{90, 0};     // origin: yaw limit, degrees
    qvFloatMinMax vertical{-75, 75, 0};  // pitch bounds, degrees
    float rotationSpeed = 3;             // follow rate, per second
};

}  // namespace sawari
