#pragma once
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Transform.h"
#include "platform/packages/character/Damage.h"

namespace sawari {

class ComponentRegistry;

class Rigidbody;
class HealthController;

// The character falling limp: eleven limb bodies (hips, chest, head, upper and lower arms and
// legs) joined by cone-twist and hinge joints, made once at start and kept inactive until a
// hit or a forced exit switches them on. While active the limbs carry the humanoid's bones
// and the character's own capsule is out of the world; once the hips have come to rest the
// character gets up where they lie.
class Ragdoll : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    static constexpr int kLimbCount = 11;

    // Tunables.
    float totalMass = 70;         // kg over all limbs
    float restSpeed = 0.25f;      // m/s of the hips counted as at rest
    float restTime = 1.0f;        // s at rest before getting up
    float minRagdollTime = 1.5f;  // s limp at least
    float maxRagdollTime = 6.0f;  // s limp at most, resting or not
    bool getUpAutomatically = true;

    // Events.
    Event<> onActiveRagdoll;
    Event<> onGetUp;

    // Hooks.
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Operations.
    // Switches the limbs on where the character stands, moving with the character's velocity.
    void ActivateRagdoll();
    void ActivateRagdoll(const Damage& damage) {
        if (damage.activeRagdoll) ActivateRagdoll();
    }
    // Back on the feet where the hips lie.
    void GetUp();
    bool isActive() const { return active_; }
    // The limb body by index (0 hips, 1 chest, 2 head, then left/right arms and legs).
    Rigidbody* limb(int index) const;
    Vector3 hipsPosition() const;
    static const char* LimbName(int index);

private:
    struct Limb {
        Ref<GameObject> object;
        Ref<Transform> bone;                // the humanoid bone it carries, when the figure has one
        Vector3 restStart{0}, restEnd{0};   // m, character frame
        Quaternion boneOffset{1, 0, 0, 0};  // bone rotation relative to the limb at activation
        Vector3 boneLocalStart{0};          // bone origin in the limb's frame
        Vector3 boneRestPosition{0};        // the bone's own local pose, put back on getting up
        Quaternion boneRestRotation{1, 0, 0, 0};
    };
    void BuildLimbs();
    void PlaceLimbs();
    void OnReceiveDamage(const Damage& damage);
    void SetCharacterBody(bool limp);

    std::array<Limb, kLimbCount> limbs_;
    Ref<HealthController> health_;
    bool active_ = false;
    float limpTime_ = 0;  // s since activation
    float restFor_ = 0;   // s the hips have been at rest
};

}  // namespace sawari
