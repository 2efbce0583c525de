#pragma once
// The shared enumerations of boarding: seats, doors, enter and exit animations, riding and
// camera modes, and what a dying vehicle does with its riders.
#include <cstdint>

namespace sawari {

enum class VehicleSeatState { None, Reserved, Enter, Occupied, Exit };
enum class DoorOperation { None, Hinge, Sliding };
enum class DoorOperationState { Closed, Opened };

// The names are the animator states the seated rider plays.
enum class EnterAnimation {
    None,
    Low_Enter_L,
    Low_Enter_NoDoor_L,
    Low_Enter_R,
    Low_Enter_NoDoor_R,
    Step_Enter_L,
    Step_Enter_NoDoor_L,
    Step_Enter_R,
    Step_Enter_NoDoor_R,
    Bus_Enter,
    Bend_Enter,
    Bend_Run_Enter,
    Stand_Enter,
};
enum class ExitAnimation {
    None,
    Low_Exit_L,
    Low_Exit_NoDoor_L,
    Low_Exit_R,
    Low_Exit_NoDoor_R,
    Step_Exit_L,
    Step_Exit_NoDoor_L,
    Step_Exit_R,
    Step_Exit_NoDoor_R,
    Bus_Exit,
    Bend_Exit,
    Bend_Run_Exit,
    Stand_Exit,
};
const char* AnimationStateName(EnterAnimation a);
const char* AnimationStateName(ExitAnimation a);

enum class VehicleRidingMode { None, Riding, Driving };

enum class qvRiderBehaviourOnVehicleDestroy {
    None,
    DestroyAndRagdollExit,
    DestroyAndInstantExit,
    DontDestroy
};

enum class VehicleCameraMode { None, Inside, Outside, Orbit };

// The loop a camera mode moves in.
enum class qvUpdateMode { PhysicsStep, Frame, AfterFrame };

}  // namespace sawari
