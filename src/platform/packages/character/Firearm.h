#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/Scene.h"
#include "platform/math/Math.h"
#include "platform/physics/Physics.h"

namespace sawari {

class Collider;

// Where a shot went.
struct ShotHit {
    bool hit = false;
    Vector3 point{0};
    Vector3 normal{0};
    Collider* collider = nullptr;  // valid during the event only
    Ref<GameObject> target;        // the object whose health took the shot; none otherwise
    int damage = 0;
};

// A gun: rate of fire, a clip and a reserve of rounds, reloading, and a hit ray. The aim ray
// (from the camera) picks the point; the round flies from the muzzle to it, so whatever stands
// between the muzzle and that point takes the shot instead.
class Firearm : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);
    // The same fields on a subclass registered under its own name.
    static void AddFields(ComponentTypeBuilder<Firearm> b);

    // Tunables.
    int damage = 25;          // health points per round
    float fireRate = 4;       // rounds per second at most
    bool automatic = false;   // held trigger keeps firing
    int clipSize = 12;        // rounds per clip
    int ammo = 12;            // rounds in the clip now
    int reserveAmmo = 36;     // rounds carried besides the clip
    float reloadTime = 1.2f;  // s
    float range = 150;        // m
    int32_t hitLayer = Physics::DefaultRaycastLayers;
    bool isLeftHandWeapon = false;   // held in the left hand
    float muzzleFlashTime = 0.06f;   // s the flash shows
    float impactMarkLifetime = 8;    // s an impact mark stays
    int impactMarkCount = 8;         // marks in the pool; the oldest is reused
    Template impactMarkTemplate;     // optional look of a mark; a bare object without it
    Ref<Transform> muzzle;           // where rounds leave; the weapon's own position without it
    Ref<GameObject> muzzleFlash;     // shown for muzzleFlashTime after each shot, optional
    Ref<Transform> supportHandGrip;  // where the free hand holds the weapon, optional
    Ref<GameObject> holster;         // shown while the weapon is put away, optional

    // Events.
    Event<const ShotHit&> onShot;  // every round fired, hit or miss
    Event<> onEmptyClip;           // the trigger pulled on an empty clip
    Event<> onReloaded;

    // Hooks.
    void Start() override;
    void Update() override;

    // Operations.
    // Ready to fire a round now: rounds in the clip, not reloading, the rate allows it.
    bool CanShoot() const;
    // Fires one round along the aim ray; false when it cannot fire. The round passes through
    // the colliders of `shooter` (the character) and of whatever it sits in.
    bool Shoot(const Vector3& aimOrigin, const Vector3& aimDirection, GameObject* shooter);
    // Starts a reload; false when the clip is full, nothing is left, or one is under way.
    bool Reload();
    bool isReloading() const { return reloadLeft_ > 0; }
    float reloadTimeLeft() const { return reloadLeft_; }
    const ShotHit& lastShot() const { return lastShot_; }
    // The marks left by rounds, oldest reused first.
    const std::vector<Ref<GameObject>>& impactMarks() const { return marks_; }

private:
    // The first hit along a ray that is not the shooter's own and not a trigger.
    bool FirstHit(const Vector3& origin, const Vector3& direction, float distance,
                  const GameObject* shooter, RaycastHit& out);
    void PlaceMark(const ShotHit& hit);
    std::array<RaycastHit, 16> buffer_{};
    std::vector<Ref<GameObject>> marks_;
    std::vector<float> markAge_;
    int nextMark_ = 0;
    float cooldown_ = 0;    // s before the next round may go
    float reloadLeft_ = 0;  // s
    float flashLeft_ = 0;   // s
    ShotHit lastShot_;
};

}  // namespace sawari
