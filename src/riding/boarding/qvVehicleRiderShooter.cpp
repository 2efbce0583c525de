/*
 * Carries a character's firearms through a car ride. EnterEntry, ExitActionState and Interrupt run
 * the melee layer first and then save or restore the shooter's settings, with shooterSaved_
 * keeping the old values from being overwritten or put back twice. In between, Update gives the
 * animator its turn angle, LateUpdate moves the inactive follow camera onto the vehicle's view,
 * and OnAnimatorIK chooses what the hands reach for.
 */
#include "riding/boarding/qvVehicleRiderShooter.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/character/HeadTrack.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/character/ThrowManager.h"
#include "platform/render/Camera.h"
#include "riding/boarding/qvCarAssistant.h"
#include "riding/character/qvDrawHideShooterWeapons.h"
#include "riding/character/qvShooterMeleeInput.h"
#include "riding/character/qvThirdPersonInput.h"
#include "riding/common/RidingIK.h"
#include "riding/common/TarnMath.h"

namespace sawari {

namespace {
// fmod keeps the sign of its input, so a negative remainder is raised by one turn: 725 gives 5 and
// -30 gives 330.
float Yaw360(float yaw) {
    float y = std::fmod(yaw, 360.0f);
    return y < 0 ? y + 360.0f : y;
}
}  // namespace

qvVehicleRiderShooter::qvVehicleRiderShooter()
    : rotationMagnitudeHash(Animator::StringToHash("RotationMagnitude")) {}

Routine qvVehicleRiderShooter::StartRoutine() {
    co_await qvVehicleRiderMelee::StartRoutine();
    if (!IsAvailable()) co_return;
    // Read only after the melee layer's start has finished. With another kind of input the cast
    // gives null, which the later uses test for.
    shooterMeleeInput = dynamic_cast<qvShooterMeleeInput*>(tpInput.get());
    shooterManager = GetComponent<ShooterManager>();
    drawHideShooterWeapons = GetComponent<qvDrawHideShooterWeapons>();
    throwManager = GetComponentInChildren<ThrowManager>(true);
}

float qvVehicleRiderShooter::RotationMagnitude() const {
    Animator* a = animator();
    return a && a->HasParameter(rotationMagnitudeHash) ? a->GetFloat(rotationMagnitudeHash) : 0;
}

void qvVehicleRiderShooter::SetRotationMagnitude(float value) {
    Animator* a = animator();
    if (a && a->HasParameter(rotationMagnitudeHash)) a->SetFloat(rotationMagnitudeHash, value);
}

Vector3 qvVehicleRiderShooter::HeadPoint() const {
    // The offset runs along the rider's own up axis, so on a tilted car the point leans with the
    // body; the default height puts it 0.9 m along that axis.
    return transform().position() + transform().up() * ridingCapsuleColliderHeight;
}

bool qvVehicleRiderShooter::HasWeapon() const {
    ShooterManager* m = shooterManager.get();
    return m && (ShooterManager::IsDrawn(m->rightWeapon.get()) ||
                 ShooterManager::IsDrawn(m->leftWeapon.get()));
}

// ---- every frame

void qvVehicleRiderShooter::Update() {
    // Without an active input the melee and base updates are skipped too, not just the steps
    // below.
    if (!IsAvailable() || !tpInput || !tpInput->isActiveAndEnabled()) return;
    qvVehicleRiderMelee::Update();
    if (!isOnAction || VehicleRiderState() != VehicleRidingState::Riding) return;
    UpdateHeadTrackAngle();
    // Set again on each riding frame, so an unlock made elsewhere during the ride does not last
    // past the next update.
    if (meleeCombatInput) meleeCombatInput->SetLockMeleeInput(true);
    qvShooterMeleeInput* in = shooterMeleeInput.get();
    if (!in) return;
    if (!HasWeapon()) {
        in->ResetCustomIKAdjustState();
        return;
    }
    // Chosen anew each frame, so the pose follows aiming as it starts and stops. An empty name
    // leaves the input's current adjustment alone.
    const std::string& state = in->IsAiming() ? ikAdjustRidingAiming : ikAdjustRiding;
    if (!state.empty()) in->SetCustomIKAdjustState(state);
}

void qvVehicleRiderShooter::LateUpdate() {
    qvVehicleRiderMelee::LateUpdate();
    Camera* view = aimView_.get();
    ThirdPersonCamera* follow = tpInput ? tpInput->tpCamera.get() : nullptr;
    // An active follow camera is left alone; only an inactive one is moved, after the base layers
    // have done their late step.
    if (!isOnAction || !view || !follow || follow->gameObject().activeInHierarchy()) return;
    follow->transform().SetPositionAndRotation(view->transform().position(),
                                               view->transform().rotation());
}

void qvVehicleRiderShooter::SetHeadTrackCamera(Camera* camera) {
    qvVehicleRiderMelee::SetHeadTrackCamera(camera);
    aimView_ = camera;
    HeadTrack* h = headTrack.get();
    ThirdPersonCamera* follow = tpInput ? tpInput->tpCamera.get() : nullptr;
    // Fills the head track's camera only if the base step left it empty, so a camera already
    // chosen is kept.
    if (h && camera && follow && !h->camera) h->camera = follow;
}

void qvVehicleRiderShooter::ResetHeadTrackCamera() {
    // Cleared first, so LateUpdate stops copying the vehicle's view from here on.
    aimView_.reset();
    qvVehicleRiderMelee::ResetHeadTrackCamera();
}

float qvVehicleRiderShooter::HeadTurn(float lookYaw, float bodyYaw, float minAngle,
                                      float maxAngle) {
    // Taken the short way: a look just right of north from a body just left of it is a small
    // turn right, not most of a turn left.
    float d = Yaw360(lookYaw) - Yaw360(bodyYaw);
    // With a look of 10 and a body of 350 the difference is -340, and adding 360 gives a turn of
    // 20 to the right. A difference of exactly 180 either way keeps its sign.
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    // Needs minAngle no greater than maxAngle, since clamp is undefined otherwise.
    return std::clamp(d, minAngle, maxAngle);
}

void qvVehicleRiderShooter::UpdateHeadTrackAngle() {
    HeadTrack* h = headTrack.get();
    if (!h) return;
    Vector3 to = h->currentLookPosition() - HeadPoint();
    // A look point on the head itself has no direction to take a yaw from, so the animator keeps
    // its last value.
    if (Vec3::Magnitude(to) <= 0.00001f) return;
    float lookYaw = Quat::EulerAngles(Quat::LookRotation(to, Vec3::up)).y;
    float bodyYaw = transform().eulerAngles().y;
    SetRotationMagnitude(HeadTurn(lookYaw, bodyYaw, h->minHorizontalAngle, h->maxHorizontalAngle));
}

// ---- inverse kinematics

void qvVehicleRiderShooter::OnAnimatorIK(int /*layerIndex*/) {
    // Replaces the base hook without calling it, so the hands and feet of the seated rider are
    // placed entirely from here.
    if (!IsAvailable() || !isOnAction || !vehicleAssistant || !vehicleEntry) return;
    Animator* a = animator();
    if (!a) return;
    qvShooterMeleeInput* in = shooterMeleeInput.get();
    // A reload or a draw owns the hands; the feet stay on the pedals all the same.
    if (!in || (!in->isEquipping() && !in->isReloading())) {
        ShooterManager* m = shooterManager.get();
        auto* car = dynamic_cast<qvCarAssistant*>(vehicleAssistant.get());
        CarController* controller = car ? car->carController.get() : nullptr;
        // Counts as steering only for a driver with a drawn firearm and a wheel turned off centre;
        // a passenger's hand settings do not follow the wheel.
        bool steering = HasWeapon() && vehicleEntry->canDrive && controller &&
                        !TarnMath::IsCircaZero(controller->steerInput);
        if (m) {
            // Turning hard takes both hands to the wheel.
            m->useLeftIK = steering ? false : oldUseLeftIK;
            m->useRightIK = steering ? false : oldUseRightIK;
        }
        bool shooting = (m && m->isShooting()) || (in && in->IsAiming());
        if (lockShooterWeaponsOnBoard && shooting) {
            OnIKHandsShooting(*a);
        } else {
            OnIKHands(*a);
        }
    }
    OnIKFeet(*a);
}

void qvVehicleRiderShooter::OnIKHandsShooting(Animator& a) {
    VehicleEntrySeat* seat = Seat();
    if (!seat) return;
    // Until the seat is Occupied, or in an entry that cannot drive, neither hand is given a wheel
    // target. Without a shooter manager the gun counts as right-handed, so the left hand takes the
    // wheel.
    bool ready =
        seat->seatState == VehicleSeatState::Occupied && vehicleEntry && vehicleEntry->canDrive;
    ShooterManager* m = shooterManager.get();
    bool leftGun = m && m->IsLeftHandWeapon();
    // The free hand keeps the wheel; the gun hand follows the shooter.
    RidingIK::Reach(a, AvatarIKGoal::LeftHand,
                    ready && !leftGun ? seat->ikLeftHand.get() : nullptr);
    RidingIK::Reach(a, AvatarIKGoal::RightHand,
                    ready && leftGun ? seat->ikRightHand.get() : nullptr);
}

// ---- getting in and out

void qvVehicleRiderShooter::EnterEntry() {
    qvVehicleRiderMelee::EnterEntry();
    // A refused entry changes nothing, and a repeated one must not save the ride's own settings as
    // the old ones.
    if (!Entering() || shooterSaved_) return;
    if (ShooterManager* m = shooterManager.get()) {
        oldUseLeftIK = m->useLeftIK;
        oldUseRightIK = m->useRightIK;
    }
    if (qvDrawHideShooterWeapons* dh = drawHideShooterWeapons.get()) {
        if (hideWeaponsWhenEnter && HasWeapon()) dh->ForceHideWeapons();
        oldLockDrawHideShooterInput = dh->lockDrawHideInput;
        // Takes the setting's value either way: when it is false, a lock the character already had
        // is lifted for the ride and returns from the saved value on leaving.
        dh->SetLockDrawHideInput(lockShooterWeaponsOnBoard);
    }
    // Remembered apart from the setting, so leaving restores the throw manager only if this
    // boarding hid it, even if the setting changes on the way.
    throwManagerHidden_ = lockShooterWeaponsOnBoard && throwManager;
    if (throwManagerHidden_) {
        oldThrowManagerVisible = throwManager->gameObject().activeSelf();
        throwManager->gameObject().SetActive(false);
    }
    if (qvShooterMeleeInput* in = shooterMeleeInput.get()) {
        oldLockShooterInput = in->lockShooterInput;
        in->SetLockShooterInput(lockShooterWeaponsOnBoard);
    }
    shooterSaved_ = true;
}

void qvVehicleRiderShooter::RestoreShooter() {
    if (!shooterSaved_) return;
    shooterSaved_ = false;
    if (qvDrawHideShooterWeapons* dh = drawHideShooterWeapons.get())
        dh->SetLockDrawHideInput(oldLockDrawHideShooterInput);
    // The object is checked again because it may have gone during the ride, and it returns to its
    // earlier active state, which may have been inactive.
    if (throwManagerHidden_ && throwManager)
        throwManager->gameObject().SetActive(oldThrowManagerVisible);
    throwManagerHidden_ = false;
    if (qvShooterMeleeInput* in = shooterMeleeInput.get()) {
        in->SetLockShooterInput(oldLockShooterInput);
        in->ResetCustomIKAdjustState();
    }
    // OnAnimatorIK may have switched these off for steering, so getting out mid-turn would
    // otherwise leave the gun without its hand placement.
    if (ShooterManager* m = shooterManager.get()) {
        m->useLeftIK = oldUseLeftIK;
        m->useRightIK = oldUseRightIK;
    }
}

// Leaving unlocks every input of the character (the seated rider's own step); what this rider
// saved is put back after that, so locks the character had before boarding stay.
void qvVehicleRiderShooter::ExitActionState(bool byRagdoll) {
    // Read before the base layers run, so any change they make to it cannot skip the restore.
    bool seated = isOnAction;
    qvVehicleRiderMelee::ExitActionState(byRagdoll);
    if (seated) RestoreShooter();
}

void qvVehicleRiderShooter::Interrupt() {
    qvVehicleRiderMelee::Interrupt();
    // Needs no seated check: when nothing was saved, shooterSaved_ makes this do nothing.
    RestoreShooter();
}

void qvVehicleRiderShooter::RegisterFields(ComponentRegistry& r) {
    auto b = r.Register<qvVehicleRiderShooter>("qvVehicleRiderShooter");
    // The shared fields go in through the builder seen as the base rider, then this class adds its
    // own.
    AddFields(b.As<qvVehicleRider>());
    b.Field("lockShooterWeaponsOnBoard", &qvVehicleRiderShooter::lockShooterWeaponsOnBoard);
}

}  // namespace sawari
