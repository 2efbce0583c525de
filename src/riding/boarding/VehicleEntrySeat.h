#pragma once
// One seat reached through a door: who holds it, where the rider sits, its IK goals, the
// camera pivot inside, and the path and turn of the rider getting in and out.
#include <string>

#include "platform/core/Object.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Math.h"
#include "riding/boarding/BoardingEnums.h"
#include "riding/effects/qvCatmullRom.h"
#include "riding/rider/qvMatchTarget.h"

namespace sawari {

class Transform;
class qvVehicleRiderBase;

class VehicleEntrySeat {
public:
    explicit VehicleEntrySeat(std::string name = "Default") : seatName(std::move(name)) {}

    std::string seatName;
    VehicleSeatState seatState = VehicleSeatState::None;
    Ref<Transform> seat;  // the rider is parented here
    Ref<qvVehicleRiderBase> rider;
    Ref<Transform> ikLeftHand, ikRightHand, ikLeftFoot, ikRightFoot;
    Ref<Transform> cameraPivot;  // inside camera pivot
    Vector3 inventoryCameraLocalPosition{0, 0, 0};
    Vector3 inventoryCameraLocalEuler{0, 0, 0};
    EnterAnimation enterAnimation = EnterAnimation::None;
    qvMatchTargetTime enterMatchTime{0, 0.9f};  // normalised window of root matching
    ExitAnimation exitAnimation = ExitAnimation::None;
    qvMatchTargetTime exitMatchTime{0, 0.9f};
    bool isPlayingAnimation = false;
    // In the vehicle's local space: start to end getting in, end to start getting out.
    qvCatmullRom spline;
    float duration = 1;  // s, the animations of a shared door play at 1 / duration
    // Normalised time -> the rider's yaw relative to the vehicle's, degrees.
    AnimationCurve enterRotationCurve, exitRotationCurve;
};

}  // namespace sawari
