#pragma once
// The character's shooter input as a layer over a melee input layer.
#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/packages/character/DrawHideMeleeWeapons.h"
#include "platform/packages/character/DrawHideShooterWeapons.h"
#include "platform/packages/character/GenericInput.h"
#include "platform/packages/character/HeadTrack.h"
#include "platform/packages/character/PadTrigger.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/character/ThirdPersonControl.h"

namespace sawari {

// Aiming (the camera over the shoulder), firing along the camera's aim, reloading. With a gun
// in hand the strike button fires instead; without one the melee layer has it.
template <class Base>
class ShooterMeleeInputLayer : public Base {
public:
    ShooterMeleeInputLayer() {
        aimCameraState.name = "Aiming";
        aimCameraState.defaultDistance = 1.3f;
        aimCameraState.height = 1.55f;
        aimCameraState.right = 0.45f;
        aimCameraState.fov = 50;
        aimCameraState.smooth = 10;
        aimCameraState.minDistance = 1.0f;
        aimCameraState.maxDistance = 1.6f;
    }

    // Tunables.
    GenericInput aimInput{"Mouse1", "", ""};
    GenericInput shotInput{"Mouse0", "", ""};
    GenericInput reloadInput{"R", "DPadDown", ""};
    PadTrigger aimPad{"LeftTrigger"};
    PadTrigger shotPad{"RightTrigger"};
    // The camera's framing while aiming; added to the camera at start when it has none of
    // this name.
    ThirdPersonCameraState aimCameraState;
    bool autoReload = true;  // the trigger on an empty clip reloads

    // Operations.
    void SetLockAllInput(bool value) override {
        Base::SetLockAllInput(value);
        SetLockShooterInput(value);
    }
    // No aiming, shots or reloads while locked.
    virtual void SetLockShooterInput(bool value) {
        lockShooterInput = value;
        if (value) SetAiming(false);
    }
    // The strike button belongs to the gun while one is in hand.
    bool MeleeAttackConditions() override {
        return Base::MeleeAttackConditions() && !HasFirearmInHand();
    }
    bool IsAiming() const { return isAiming; }
    bool isReloading() const {
        ShooterManager* m = shooterManager.get();
        return m && m->isReloading();
    }
    // A weapon of either kind is being drawn or put away.
    bool isEquipping() const {
        auto* s = this->template GetComponent<DrawHideShooterWeapons>();
        auto* m = this->template GetComponent<DrawHideMeleeWeapons>();
        return (s && s->isEquipping()) || (m && m->isEquipping());
    }
    bool HasFirearmInHand() const {
        ShooterManager* m = shooterManager.get();
        return m && m->CurrentWeapon();
    }
    // Holds the shooter's hands in the named IK adjust state instead of the automatic one
    // (standing or crouching, aiming or not).
    void SetCustomIKAdjustState(const std::string& name) { customIKAdjustState_ = name; }
    void ResetCustomIKAdjustState() { customIKAdjustState_.clear(); }
    const std::string& customIKAdjustState() const { return customIKAdjustState_; }
    // The adjust state in force this frame.
    const std::string& CurrentIKAdjustStateName() const {
        static const std::string kAuto[4] = {"Standing", "StandingAiming", "Crouching",
                                             "CrouchingAiming"};
        if (!customIKAdjustState_.empty()) return customIKAdjustState_;
        ThirdPersonControl* cc = this->controller();
        bool crouching = cc && cc->IsCrouching();
        return kAuto[(crouching ? 2 : 0) + (isAiming ? 1 : 0)];
    }

    // State.
    bool lockShooterInput = false;
    bool isAiming = false;
    Ref<ShooterManager> shooterManager;  // found at start
    Ref<HeadTrack> headTrack;            // found at start

    void Start() override {
        Base::Start();
        if (!shooterManager) shooterManager = this->template GetComponent<ShooterManager>();
        if (!headTrack) headTrack = this->template GetComponent<HeadTrack>();
        if (ThirdPersonCamera* cam = this->tpCamera.get();
            cam && !cam->FindState(aimCameraState.name)) {
            cam->states.push_back(aimCameraState);
        }
    }

protected:
    void InputHandle() override {
        Base::InputHandle();
        ShooterInput();
    }
    virtual void ShooterInput() {
        aimPad.Poll();
        shotPad.Poll();
        ShooterManager* m = shooterManager.get();
        Firearm* gun = m ? m->CurrentWeapon() : nullptr;
        bool free = gun && !lockShooterInput && !this->lockInput && !isEquipping();
        if (!free) {
            SetAiming(false);
        } else {
            AimInput();
            ShotInput(*m, *gun);
            ReloadInput(*m);
        }
        if (m) {
            m->SetIKAdjustState(CurrentIKAdjustStateName());
            m->aiming = isAiming;
            m->aimDirection = AimDirection();
        }
    }
    virtual void AimInput() { SetAiming((aimInput.GetButton() || aimPad.held) && !isReloading()); }
    virtual void ShotInput(ShooterManager& m, Firearm& gun) {
        if (!isAiming && !m.hipFireShot) return;
        bool pull = gun.automatic ? (shotInput.GetButton() || shotPad.held)
                                  : (shotInput.GetButtonDown() || shotPad.down);
        if (!pull) return;
        if (gun.ammo <= 0 && autoReload) {
            m.Reload();
            return;
        }
        m.Shoot(AimOrigin(), AimDirection());
    }
    virtual void ReloadInput(ShooterManager& m) {
        if (reloadInput.GetButtonDown()) m.Reload();
    }
    // Whether aiming may frame the view and turn the character to face it.
    virtual bool AimTakesCameraAndFacing() const { return true; }
    void SetAiming(bool value) {
        bool was = isAiming;
        isAiming = value;
        if (HeadTrack* h = headTrack.get()) h->aiming = value;
        if (Animator* a = this->Anim()) {
            int id = Animator::StringToHash("IsAiming");
            if (a->HasParameter(id)) a->SetBool(id, value);
        }
        if (was == value || !AimTakesCameraAndFacing()) return;
        if (ThirdPersonCamera* cam = this->tpCamera.get()) {
            if (value) {
                stateBeforeAim_ = cam->currentStateName();
                cam->ChangeState(aimCameraState.name, true);
            } else if (cam->currentStateName() == aimCameraState.name) {
                cam->ChangeState(stateBeforeAim_.empty() ? "Default" : stateBeforeAim_, true);
            }
        }
    }
    // The aim ray: from the camera along its view, or from the chest along the body.
    Vector3 AimOrigin() const {
        if (ThirdPersonCamera* cam = this->tpCamera.get()) return cam->transform().position();
        return this->transform().TransformPoint({0, 1.4f, 0});
    }
    Vector3 AimDirection() const {
        if (ThirdPersonCamera* cam = this->tpCamera.get()) return cam->transform().forward();
        return this->transform().forward();
    }
    void StrafeInput() override {
        Base::StrafeInput();
        // Aiming faces the camera like strafing does.
        if (isAiming && AimTakesCameraAndFacing()) {
            if (ThirdPersonControl* cc = this->controller()) cc->Strafe(true);
        }
    }

private:
    std::string customIKAdjustState_;
    std::string stateBeforeAim_;
};

}  // namespace sawari
