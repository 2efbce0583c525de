#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/Math.h"
#include "platform/packages/character/Damage.h"
#include "platform/packages/character/HitProperties.h"
#include "platform/packages/character/MeleeWeapon.h"

namespace sawari {

class ComponentRegistry;

class Collider;
class HealthController;

// One blow that landed.
struct MeleeHit {
    Ref<GameObject> target;        // the object whose health took it, or what the blade met
    Collider* collider = nullptr;  // valid during the event only
    Vector3 point{0};
    Damage damage;
};

// The character's melee weapons and their strikes. The animator's attack states (tagged
// "Attack") open and close the hit window through MeleeAttackWindow; while it is open the
// weapons in hand are swept after every frame and each target takes one hit per swing.
class MeleeManager : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    // Tunables.
    HitProperties hitProperties;
    std::string recoilTrigger = "HitRecoil";  // animator trigger set when a swing meets a wall

    // Events.
    Event<const MeleeHit&> onDamageHit;
    Event<const MeleeHit&> onRecoilHit;

    // Hooks.
    void Start() override;
    void LateUpdate() override;

    // Operations.
    // Puts a weapon in the hand it is made for.
    void SetWeapon(MeleeWeapon& weapon);
    void SetLeftWeapon(MeleeWeapon* weapon) { leftWeapon = weapon; }
    void SetRightWeapon(MeleeWeapon* weapon) { rightWeapon = weapon; }
    // The attack window: hits count between these.
    void OnEnableAttack();
    void OnDisableAttack();
    bool attackActive() const { return attackActive_; }
    // Swings opened so far.
    int swingCount() const { return swingCount_; }
    // Whether the weapon is in hand: present and shown.
    static bool IsDrawn(const MeleeWeapon* weapon);

    // A weapon's sweep met `collider` at `point`: damages or recoils. False when the collider
    // is the character's own or nothing to act on.
    bool ReportHit(MeleeWeapon& weapon, Collider& collider, const Vector3& point);
    // The target a collider stands for: its health controller's object, else its own.
    static Object* TargetOf(Collider& collider);

    Ref<MeleeWeapon> leftWeapon;
    Ref<MeleeWeapon> rightWeapon;

private:
    bool IsOwn(const Collider& collider) const;
    bool DamagesTag(const std::string& tag) const;
    Ref<class Animator> animator_;
    bool attackActive_ = false;
    int swingCount_ = 0;
};

}  // namespace sawari
