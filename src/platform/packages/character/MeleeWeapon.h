#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/packages/character/Damage.h"
#include "platform/physics/PhysicsTypes.h"

namespace sawari {

class ComponentRegistry;

class Collider;
class HealthController;
class MeleeManager;

// A blade, a stick or a fist: a line from hilt to tip (local points) swept through the world
// while the attack window is open. Each target is hit at most once per swing.
class MeleeWeapon : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    // Tunables.
    Damage damage{10, false, false, nullptr};
    Vector3 hitStart{0, 0, 0};   // m, local: the hilt end of the striking part
    Vector3 hitEnd{0, 0, 0.8f};  // m, local: the tip
    float hitRadius = 0.06f;     // m
    int32_t hitLayer = ~0;       // what the blade can meet
    bool leftHand = false;       // held in the left hand
    Ref<GameObject> holster;     // shown while the weapon is put away, optional

    // Operations (the melee manager drives them).
    // Opens a swing: what was hit before may be hit again.
    void BeginSwing();
    void EndSwing() { swinging_ = false; }
    bool swinging() const { return swinging_; }
    // Sweeps the blade from its pose at the last call to now and reports each new hit to the
    // manager. Returns the number of new hits.
    int Sweep(MeleeManager& manager);
    // The colliders (or targets) already hit this swing.
    size_t hitCount() const { return hitThisSwing_.size(); }

    static constexpr int kSamples = 3;  // points along the blade that are swept

private:
    bool AlreadyHit(uint64_t target) const;
    std::array<Vector3, kSamples> BladePoints() const;
    std::array<Vector3, kSamples> last_{};
    bool swinging_ = false;
    bool hasLast_ = false;
    std::vector<uint64_t> hitThisSwing_;  // instance ids of the targets hit this swing
    std::array<RaycastHit, 16> hits_{};
};

}  // namespace sawari
