#pragma once
// The seated rider as the vehicle side sees it: what the assistant, the door triggers and the
// car binding read and call on the character sitting in (or walking to) a seat.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/packages/character/Damage.h"
#include "riding/common/qvVehicleRiderLink.h"

namespace sawari {

class Camera;
class Collider;
class GameObject;
class qvVehicleAssistant;
class qvVehicleEntry;
class VehicleEntrySeat;

class qvVehicleRiderBase : public qvVehicleRiderLink {
public:
    // Set by door triggers (and kept by the rider while it boards).
    Ref<qvVehicleAssistant> vehicleAssistant;
    qvVehicleEntry* vehicleEntry = nullptr;  // an entry of vehicleAssistant's list
    int seatIndex = 0;                       // into vehicleEntry->seatList

    bool isPlayer = false;
    bool lockInput = false;
    // The character's own colliders, made to ignore the vehicle's while inside.
    std::vector<Ref<Collider>> colliders;
    Damage forceExitDamage;
    float exitRagdollForce = 10;

    // What the motorcycle rider and the character read; a seated rider that is not the
    // character's car rider reads as not available.
    bool IsAvailable() const override { return false; }
    bool IsOnAction() const override { return false; }
    VehicleRidingState VehicleRiderState() const override { return VehicleRidingState::None; }
    int BoardedVehicleType() const override { return 0; }
    void Interrupt() override {}

    // The seat of vehicleEntry at seatIndex, none without a live assistant and entry.
    virtual VehicleEntrySeat* Seat() const;
    // The rider's riding state is None: neither getting in, seated nor getting out.
    virtual bool IsRidingStateNone() const = 0;

    // Leaves the seat: through the exit animation, or at once when !useAnimation.
    virtual void ExitEntry(bool useAnimation) = 0;
    // Leaves the seat as a ragdoll thrown along direction with force.
    virtual void ExitByRagdoll(const Damage& damage, const Vector3& direction, float force) = 0;
    // The driver's reactions to the car's gearbox.
    virtual void ChangeGear(bool gearUp) = 0;
    virtual void ChangeRidingDirection(bool forward) = 0;
    // Head tracking and the character's view follow the vehicle camera while seated.
    virtual void SetHeadTrackCamera(Camera* camera) = 0;
    virtual void ResetHeadTrackCamera() = 0;
    virtual void SetCharacterCamera(Camera* camera) = 0;
    virtual void ResetCharacterCamera() = 0;
    // The on-foot character's input, all of it.
    virtual void LockAllInput(bool lock) = 0;
    // The on-foot third-person camera's object (none when the character has none) and its
    // initialisation, run after the vehicle camera takes over.
    virtual GameObject* ThirdPersonCameraObject() const = 0;
    virtual void InitThirdPersonCamera() = 0;
};

}  // namespace sawari
