#pragma once
// A gust from the machine when a jump starts: an effect, and bodies nearby pushed outward along
// the ground, once or every `continuousForceDelay` seconds.
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Math.h"
#include "riding/common/qvRidingBehaviour.h"

namespace sawari {

class ComponentRegistry;

class Collider;
class Renderer;
class Rigidbody;

class qvJumpForceTarget : public qvRidingBehaviour {
public:
    enum class ForceTargetType { CenterOfMass = 0, Pivot = 1, RendererBoundsCenter = 2 };

    ForceTargetType windStormApplyTarget = ForceTargetType::CenterOfMass;
    Ref<Rigidbody> targetRigidbody;
    Ref<Renderer> targetRenderer;

    void Start() override;

    Vector3 Position() const;
    // A continuous force direction × power at the world point `origin`.
    void WindStorm(const Vector3& origin, const Vector3& direction, float power);
};

class qvJumpForce : public qvRidingBehaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    bool usePhysicalForce = false;
    float forceRadius = 2;  // m
    int maxForceTargets = 10;
    float force = 300;                 // N per target
    float continuousForceDelay = 1;    // s between pushes
    int32_t forceTargetLayerMaks = 1;  // layer 0 only
    std::vector<Ref<qvJumpForceTarget>> forceTargetList;
    std::vector<Collider*> forceTargetCollider;  // search buffer
    int defaultForceTargetCount = 20;
    Ref<GameObject> onGroundVfx;
    Ref<GameObject> onAirVfx;
    float originalForce = 0;
    int originalMaxForceTargets = 0;
    RoutineHandle coroutine;

    void Start() override;
    void OnDisable() override;

    void StartOneTimeForce(bool fromGround);
    void StartContinuousForce(bool fromGround);
    void StopWindForce();
    void SetForceMultiplier(float multiplier) { force *= multiplier; }
    void ResetForce() { force = originalForce; }
    void SetMaxForceTargetsMultiplier(float multiplier);
    void ResetMaxForceTargets() { maxForceTargets = originalMaxForceTargets; }

    bool FindWindStormTargets();
    void ApplyForce();
    Routine WindForce();

private:
    void ShowEffect(bool fromGround);
};

}  // namespace sawari
