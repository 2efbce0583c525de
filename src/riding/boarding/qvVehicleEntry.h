#pragma once
// A door of a vehicle and the seats reached through it.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Math.h"
#include "riding/boarding/VehicleEntrySeat.h"
#include "riding/rider/qvMatchTarget.h"

namespace sawari {

class Transform;

class qvVehicleEntry {
public:
    std::string entryName = "No Name";
    bool canDrive = false;
    // Optional root-match targets at the door: the point to match and the state to play.
    qvMatchTarget enterMatchTarget, exitMatchTarget;
    Ref<Transform> doorModel;
    DoorOperation doorOperationType = DoorOperation::Hinge;
    Vector3 doorAxis{0, 0, 0};  // hinge axis (local) or slide direction
    DoorOperationState doorOperationState = DoorOperationState::Closed;
    Vector3 originDoorLocalPosition{0, 0, 0};
    Quaternion originDoorRotation{1, 0, 0, 0};
    float doorTimer = 0;  // s into the running phase
    // Degrees (hinge) or metres (sliding) over time; the last key ends the phase.
    AnimationCurve doorOpenCurve, doorCloseCurve;
    RoutineHandle DoorAnimationCoroutine;
    Ref<Transform> exitCheckPoint;  // outside the door
    std::vector<VehicleEntrySeat> seatList;

    bool HasDoorRoutine() const { return static_cast<bool>(DoorAnimationCoroutine); }
};

}  // namespace sawari
