/*
 * Switches on a jump effect and pushes marked bodies nearby away from the object's position, as a
 * single gust or from a repeating routine. FindWindStormTargets fills forceTargetList and
 * ApplyForce walks it, so a gust pushes only after a search that found something. force and
 * maxForceTargets are live values that can be scaled; Start saves the configured ones, which
 * return when a continuous gust starts or stops.
 */
#include "riding/motorcycle/qvJumpForce.h"

#include <span>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

void qvJumpForceTarget::Start() {
    targetRigidbody = GetComponent<Rigidbody>();
    targetRenderer = GetComponentInChildren<Renderer>();
}

Vector3 qvJumpForceTarget::Position() const {
    // A choice whose reference is empty falls back to the object's own position, as Pivot does.
    switch (windStormApplyTarget) {
        case ForceTargetType::CenterOfMass:
            if (const Rigidbody* body = targetRigidbody.get()) return body->worldCenterOfMass();
            break;
        case ForceTargetType::RendererBoundsCenter:
            if (const Renderer* r = targetRenderer.get()) return r->bounds().center;
            break;
        case ForceTargetType::Pivot:
            break;
    }
    return transform().position();
}

void qvJumpForceTarget::WindStorm(const Vector3& origin, const Vector3& direction, float power) {
    Rigidbody* body = targetRigidbody.get();
    if (!body) {
        Debug::LogErrorOnce(this, "qvJumpForceTarget: a pushed target needs a Rigidbody");
        return;
    }
    // The push acts at the gust's origin, not at the body's centre, so it can turn the body as
    // well as move it.
    body->AddForceAtPosition(direction * power, origin);
}

void qvJumpForce::Start() {
    originalForce = force;
    originalMaxForceTargets = maxForceTargets;
    if (GameObject* g = onGroundVfx.get()) g->SetActive(false);
    if (GameObject* a = onAirVfx.get()) a->SetActive(false);
}

void qvJumpForce::OnDisable() {
    StopWindForce();
}

void qvJumpForce::ShowEffect(bool fromGround) {
    GameObject* vfx = fromGround ? onGroundVfx.get() : onAirVfx.get();
    if (vfx) {
        vfx->SetActive(true);
    } else {
        Debug::LogErrorOnce(this, fromGround ? "qvJumpForce: onGroundVfx is not set"
                                             : "qvJumpForce: onAirVfx is not set");
    }
}

void qvJumpForce::StartOneTimeForce(bool fromGround) {
    ShowEffect(fromGround);
    if (usePhysicalForce && FindWindStormTargets()) {
        force = originalForce;
        maxForceTargets = originalMaxForceTargets;
        ApplyForce();
    }
}

void qvJumpForce::StartContinuousForce(bool fromGround) {
    ShowEffect(fromGround);
    if (!usePhysicalForce) return;
    force = originalForce;
    maxForceTargets = originalMaxForceTargets;
    // One repeating routine at a time: a second start replaces the first, so the pushes do not
    // double up.
    if (coroutine) StopCoroutine(coroutine);
    coroutine = StartCoroutine(WindForce());
}

void qvJumpForce::StopWindForce() {
    force = originalForce;
    maxForceTargets = originalMaxForceTargets;
    if (coroutine) StopCoroutine(coroutine);
    coroutine = {};
}

void qvJumpForce::SetMaxForceTargetsMultiplier(float multiplier) {
    // Scales the current value, so calls compound, and the cast drops the fraction: 10 × 1.5 gives
    // 15, and a second call gives 22.
    maxForceTargets = static_cast<int>(static_cast<float>(maxForceTargets) * multiplier);
}

Routine qvJumpForce::WindForce() {
    // The wait lets a multiplier set straight after StartContinuousForce, which has just restored
    // the base values, count for the first push.
    co_await NextFrame{};
    // Read once: a changed delay takes effect only when the routine is started again.
    const WaitForSeconds delaySeconds{continuousForceDelay};
    for (;;) {
        if (FindWindStormTargets()) ApplyForce();
        co_await delaySeconds;
    }
}

bool qvJumpForce::FindWindStormTargets() {
    // The buffer is kept between searches (a gust every second would otherwise allocate).
    forceTargetCollider.resize(static_cast<size_t>(std::max(defaultForceTargetCount, 0)));
    int found = Physics::OverlapSphereNonAlloc(
        transform().position(), forceRadius, std::span(forceTargetCollider), forceTargetLayerMaks);
    // The list still holds the previous search's targets here, so callers must heed the result
    // before calling ApplyForce.
    if (found <= 0) return false;
    forceTargetList.clear();
    for (int i = 0; i < found; ++i) {
        // The buffer limits the colliders examined, maxForceTargets the targets kept: with 20 and
        // 10, a collider without a target component takes buffer room but none of the ten places.
        if (static_cast<int>(forceTargetList.size()) >= maxForceTargets) break;
        Collider* c = forceTargetCollider[static_cast<size_t>(i)];
        if (!c) continue;
        if (auto* target = c->GetComponent<qvJumpForceTarget>())
            forceTargetList.emplace_back(target);
    }
    return !forceTargetList.empty();
}

void qvJumpForce::ApplyForce() {
    const Vector3 origin = transform().position();
    for (const Ref<qvJumpForceTarget>& ref : forceTargetList) {
        qvJumpForceTarget* target = ref.get();
        if (!target) continue;
        Vector3 d = target->Position() - origin;
        // Flattened before normalising, so neither height nor distance changes the strength: an
        // offset of (3, 2, 4) becomes (0.6, 0, 0.8), and a force of 300 pushes with (180, 0, 240).
        d.y = 0;
        target->WindStorm(origin, Vec3::Normalize(d), force);
    }
}

void qvJumpForce::RegisterFields(ComponentRegistry& r) {
    using J = qvJumpForce;
    r.Register<J>("qvJumpForce")
        .Field("usePhysicalForce", &J::usePhysicalForce)
        .Field("forceRadius", &J::forceRadius, "m")
        .Range(0, 1000)
        // The targets are searched into buffers of these sizes.
        .Field("maxForceTargets", &J::maxForceTargets)
        .Range(0, 1000)
        .Field("defaultForceTargetCount", &J::defaultForceTargetCount)
        .Range(0, 1000)
        .Field("force", &J::force, "N")
        .Range(0, 1e6)
        .Field("continuousForceDelay", &J::continuousForceDelay, "s")
        .Range(0, 60)
        .Field("forceTargetLayerMaks", &J::forceTargetLayerMaks)
        .Mask()
        .Reference("onGroundVfx", &J::onGroundVfx, "GameObject")
        .Reference("onAirVfx", &J::onAirVfx, "GameObject");
}

}  // namespace sawari
