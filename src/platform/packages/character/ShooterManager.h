#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/packages/character/Firearm.h"
#include "platform/packages/character/IKAdjustState.h"

namespace sawari {

class ComponentRegistry;

class Animator;

// The character's firearms: which is in which hand, firing along the aim, reloading, and the
// hand goals that hold the gun (the free hand on its grip, the weapon hand out along the aim).
// The hand goals follow an IK adjust state chosen by name.
class ShooterManager : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    // Tunables.
    bool useLeftIK = true;                 // the shooter poses the left hand
    bool useRightIK = true;                // and the right
    bool hipFireShot = false;              // fire without aiming
    float shotPoseTime = 0.3f;             // s the shooting flag stays up after a round
    float armReach = 0.55f;                // m from the shoulder to the weapon hand while aiming
    std::string shootTrigger = "Shoot";    // animator trigger per round, when present
    std::string reloadTrigger = "Reload";  // animator trigger per reload, when present
    // The holding adjustments by name; the character picks one every frame.
    std::vector<IKAdjustState> ikAdjustStates{
        {"Standing", {0, 0, 0}, {0, 0, 0}},
        {"StandingAiming", {0, 0.05f, 0}, {0, 0.05f, 0}},
        {"Crouching", {0, -0.1f, 0}, {0, -0.1f, 0}},
        {"CrouchingAiming", {0, -0.05f, 0}, {0, -0.05f, 0}},
        {"CarRiding", {0, -0.05f, 0.05f}, {0, 0, 0}},
        {"CarRidingAiming", {0.05f, 0.05f, 0}, {0, 0, 0}},
    };

    // Hooks.
    void Start() override;
    void Update() override;
    void OnAnimatorIK(int layerIndex) override;

    // Operations.
    // The gun in use: the right hand's when drawn, else the left hand's.
    Firearm* CurrentWeapon() const;
    // The gun in use is held in the left hand.
    bool IsLeftHandWeapon() const;
    void SetWeapon(Firearm& weapon);
    void SetLeftWeapon(Firearm* weapon) { leftWeapon = weapon; }
    void SetRightWeapon(Firearm* weapon) { rightWeapon = weapon; }
    static bool IsDrawn(const Firearm* weapon);
    // Fires the gun in use along the aim ray; false when nothing fired.
    bool Shoot(const Vector3& aimOrigin, const Vector3& aimDirection);
    bool Reload();
    // A round went within shotPoseTime.
    bool isShooting() const { return shootingLeft_ > 0; }
    bool isReloading() const;
    // The adjustment in use: `name` when known, otherwise the standing one.
    void SetIKAdjustState(const std::string& name);
    const IKAdjustState* currentIKAdjustState() const;
    const IKAdjustState* FindIKAdjustState(const std::string& name) const;
    // Whether the hands are posed for aiming this frame (set by the input).
    bool aiming = false;
    Vector3 aimDirection{0, 0, 1};  // world, where the weapon hand points while aiming

    Ref<Firearm> leftWeapon;
    Ref<Firearm> rightWeapon;

private:
    Ref<Animator> animator_;
    Ref<Transform> leftShoulder_, rightShoulder_;
    std::string adjustName_ = "Standing";
    std::string warnedName_;
    float shootingLeft_ = 0;  // s
};

}  // namespace sawari
