#pragma once
#include "riding/boarding/BoardingEnums.h"
#include "riding/boarding/qvCameraRotationLimit.h"

namespace sawari {

// The view from the seat: the camera shifts a little sideways (and up, looking far up).
struct qvInsideModeData {
    bool useMode = true;
    qvCameraRotationLimit rotationLimit;
    qvUpdateMode updateMode = qvUpdateMode::AfterFrame;
    float positioningSpeed = 10;  // per second
    float xMoveLookRange = 1.2f;  // m sideways at full yaw
    float xMoveLookDeadRange = 0.25f;
    float yMaxMoveLookRange = 30;  // upward shift at full upward pitch
    float yMoveLookDeadRange = 25;
};

}  // namespace sawari
