/*
 * Works out which hand's gun is in use and passes requests to fire or reload on to it, setting an
 * animator trigger only when the gun accepts. The gun is looked up afresh on each call from which
 * weapon object is active, so drawing or hiding one needs no notice here. The adjust state name,
 * `aiming` and `aimDirection` are set from outside and stay until changed; OnAnimatorIK reads them
 * to place the two hand goals.
 */
#include "platform/packages/character/ShooterManager.h"

#include "platform/animation/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/packages/character/Bones.h"

namespace sawari {

void ShooterManager::Start() {
    animator_ = GetComponentInChildren<Animator>(true);
    leftShoulder_ = FindBone(transform(), "LeftUpperArm");
    rightShoulder_ = FindBone(transform(), "RightUpperArm");
}

void ShooterManager::Update() {
    if (shootingLeft_ > 0) shootingLeft_ -= Time::deltaTime();
}

// Goes by the whole hierarchy, so a gun under an inactive parent counts as put away. Null is
// accepted and is not drawn.
bool ShooterManager::IsDrawn(const Firearm* weapon) {
    return weapon && weapon->gameObject().activeInHierarchy();
}

Firearm* ShooterManager::CurrentWeapon() const {
    if (IsDrawn(rightWeapon.get())) return rightWeapon.get();
    if (IsDrawn(leftWeapon.get())) return leftWeapon.get();
    return nullptr;
}

bool ShooterManager::IsLeftHandWeapon() const {
    Firearm* w = CurrentWeapon();
    return w && w == leftWeapon.get();
}

// Replaces only the slot the weapon's own flag picks; a gun in the other hand stays registered.
void ShooterManager::SetWeapon(Firearm& weapon) {
    (weapon.isLeftHandWeapon ? leftWeapon : rightWeapon) = &weapon;
}

bool ShooterManager::isReloading() const {
    Firearm* w = CurrentWeapon();
    return w && w->isReloading();
}

namespace {
void TriggerIfPresent(Animator* a, const std::string& name) {
    if (a && !name.empty() && a->HasParameter(Animator::StringToHash(name))) a->SetTrigger(name);
}
}  // namespace

bool ShooterManager::Shoot(const Vector3& aimOrigin, const Vector3& aimDir) {
    Firearm* w = CurrentWeapon();
    if (!w || !w->Shoot(aimOrigin, aimDir, &gameObject())) return false;
    // Restarts the time instead of adding to it: with 0.3 s set and 0.1 s left, another round
    // makes it 0.3 again.
    shootingLeft_ = shotPoseTime;
    TriggerIfPresent(animator_.get(), shootTrigger);
    return true;
}

bool ShooterManager::Reload() {
    Firearm* w = CurrentWeapon();
    if (!w || !w->Reload()) return false;
    TriggerIfPresent(animator_.get(), reloadTrigger);
    return true;
}

// The pointer is into `ikAdjustStates`, so it must not be kept across a change to that list. The
// first of two equal names wins.
const IKAdjustState* ShooterManager::FindIKAdjustState(const std::string& name) const {
    for (const IKAdjustState& s : ikAdjustStates) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

void ShooterManager::SetIKAdjustState(const std::string& name) {
    if (name == adjustName_) return;
    adjustName_ = name;
    // Remembers the last unknown name, so switching between it and known ones logs once.
    if (!FindIKAdjustState(name) && warnedName_ != name) {
        warnedName_ = name;
        Debug::LogWarning("ShooterManager: no IK adjust state \"", name, "\"; holding as standing");
    }
}

// Still null when the list has no "Standing" either, so callers must check.
const IKAdjustState* ShooterManager::currentIKAdjustState() const {
    if (const IKAdjustState* s = FindIKAdjustState(adjustName_)) return s;
    return FindIKAdjustState("Standing");
}

void ShooterManager::OnAnimatorIK(int layerIndex) {
    Animator* a = animator_.get();
    Firearm* w = CurrentWeapon();
    if (layerIndex != 0 || !a || !w) return;
    static const IKAdjustState kNone{};
    const IKAdjustState* adjust = currentIKAdjustState();
    if (!adjust) adjust = &kNone;
    bool left = w == leftWeapon.get();
    Quaternion body = transform().rotation();
    AvatarIKGoal weaponGoal = left ? AvatarIKGoal::LeftHand : AvatarIKGoal::RightHand;
    AvatarIKGoal supportGoal = left ? AvatarIKGoal::RightHand : AvatarIKGoal::LeftHand;
    // The flags belong to hands, not roles: for a left-hand gun `useLeftIK` governs the weapon
    // hand and `useRightIK` the supporting one.
    bool weaponIK = left ? useLeftIK : useRightIK;
    bool supportIK = left ? useRightIK : useLeftIK;
    // The weapon hand reaches along the aim only while aiming; otherwise the pose holds it.
    if (weaponIK && aiming) {
        Transform* shoulder = (left ? leftShoulder_ : rightShoulder_).get();
        Vector3 from = shoulder ? shoulder->position()
                                : transform().TransformPoint({left ? -0.2f : 0.2f, 1.42f, 0});
        Vector3 dir = Vec3::Normalize(aimDirection);
        // A unit vector has squared length 1, so less than half means there was no usable aim
        // direction.
        if (Vec3::SqrMagnitude(dir) < 0.5f) dir = transform().forward();
        // The offset is turned with the body. Aiming level from 1.42 m with a reach of 0.55 and an
        // offset of 0.05 up puts the hand 0.55 m ahead at 1.47 m.
        a->SetIKPosition(weaponGoal, from + dir * armReach + body * adjust->weaponHandOffset);
        a->SetIKRotation(weaponGoal, Quat::LookRotation(dir));
        a->SetIKPositionWeight(weaponGoal, 1);
        a->SetIKRotationWeight(weaponGoal, 1);
    }
    if (Transform* grip = w->supportHandGrip.get(); supportIK && grip) {
        a->SetIKPosition(supportGoal, grip->position() + body * adjust->supportHandOffset);
        a->SetIKRotation(supportGoal, grip->rotation());
        a->SetIKPositionWeight(supportGoal, 1);
        a->SetIKRotationWeight(supportGoal, 1);
    }
}

void ShooterManager::RegisterFields(ComponentRegistry& r) {
    r.Register<ShooterManager>("ShooterManager")
        .Field("useLeftIK", &ShooterManager::useLeftIK)
        .Field("useRightIK", &ShooterManager::useRightIK)
        .Field("hipFireShot", &ShooterManager::hipFireShot);
}

}  // namespace sawari
