#pragma once
#include "platform/math/Math.h"
#include "riding/boarding/BoardingEnums.h"
#include "riding/boarding/qvCameraRotationLimit.h"
#include "riding/common/qvFloatMinMax.h"

namespace sawari {

// A camera circling the car at a zoomable distance.
struct qvOrbitModeData {
    bool useMode = true;
    qvCameraRotationLimit rotationLimit;
    qvUpdateMode updateMode = qvUpdateMode::AfterFrame;
    Vector3 mainTargetOffset{0, 1, 0};  // world axes, not turned with the car
    qvFloatMinMax distance{2, 12, 0};   // m
    float zoomSpeed = 10;               // m per unit of the zoom axis
    float followSpeed = 5;              // per second
};

}  // namespace sawari
