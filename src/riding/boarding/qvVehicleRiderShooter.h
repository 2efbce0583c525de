#pragma once
#include <string>

#include "platform/core/Object.h"
#include "riding/boarding/qvVehicleRiderMelee.h"

namespace sawari {

class ComponentRegistry;

class ShooterManager;
class ThrowManager;
class qvDrawHideShooterWeapons;
class qvShooterMeleeInput;

// A seated rider who may carry firearms: the upper body turns toward the look, the driver
// keeps a hand on the wheel while the other holds the gun, weapons are hidden or locked on
// boarding when so set, and the shooter is handed back as it was on leaving.
class qvVehicleRiderShooter : public qvVehicleRiderMelee {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    qvVehicleRiderShooter();

    bool lockShooterWeaponsOnBoard = false;
    std::string ikAdjustRiding = "CarRiding";
    std::string ikAdjustRidingAiming = "CarRidingAiming";
    bool oldUseLeftIK = false, oldUseRightIK = false;
    Ref<qvShooterMeleeInput> shooterMeleeInput;
    Ref<ShooterManager> shooterManager;
    Ref<qvDrawHideShooterWeapons> drawHideShooterWeapons;
    Ref<ThrowManager> throwManager;
    bool oldThrowManagerVisible = false;
    bool oldLockShooterInput = false, oldLockDrawHideShooterInput = false;
    int rotationMagnitudeHash = 0;

    // The animator's "RotationMagnitude": degrees the upper body turns off the seat.
    virtual float RotationMagnitude() const;
    virtual void SetRotationMagnitude(float value);
    // Where the seated head is: the rider's position raised by the riding capsule's height.
    Vector3 HeadPoint() const;

    void Update() override;
    void LateUpdate() override;
    bool HasWeapon() const override;
    // Seated, the view is the vehicle's camera: the character's follow camera (put away while
    // seated) is kept on that view, so the gun aims and the head looks where the player sees.
    void SetHeadTrackCamera(Camera* camera) override;
    void ResetHeadTrackCamera() override;
    void OnAnimatorIK(int layerIndex) override;
    void EnterEntry() override;
    void ExitActionState(bool byRagdoll) override;
    void Interrupt() override;
    virtual void OnIKHandsShooting(Animator& animator);
    virtual void UpdateHeadTrackAngle();

    // The turn from the body's yaw to the look's, both 0..360 degrees, the short way round,
    // within the head track's limits.
    static float HeadTurn(float lookYaw, float bodyYaw, float minAngle, float maxAngle);

protected:
    Routine StartRoutine() override;

private:
    void RestoreShooter();
    Ref<Camera> aimView_;              // the vehicle's camera while seated
    bool shooterSaved_ = false;        // the old* values hold what this boarding changed
    bool throwManagerHidden_ = false;  // this boarding hid the throw manager
};

}  // namespace sawari
