/*
 * Launches a copy of the throwable on a button press or a direct call, spending one from the count
 * and starting the cooldown.
 */
#include "platform/packages/character/ThrowManager.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

namespace sawari {

void ThrowManager::Update() {
    // Runs before the button check, so the cooldown also passes in frames without a press.
    if (cooldownLeft_ > 0) cooldownLeft_ -= Time::deltaTime();
    if (!throwInput.GetButtonDown()) return;
    Transform* aim = aimFrom.get();
    Throw(aim ? aim->forward() : transform().root().forward());
}

GameObject* ThrowManager::Throw(const Vector3& direction) {
    Vector3 dir = Vec3::Normalize(direction);
    // A unit vector has a squared length of 1, so 0.5 tells a usable direction from a zero one.
    if (!CanThrow() || Vec3::SqrMagnitude(dir) < 0.5f) return nullptr;
    Vector3 from = throwStart ? throwStart->position() : transform().position();
    GameObject& thrown = scene().Instantiate(throwable, from, Quat::LookRotation(dir));
    if (Rigidbody* rb = thrown.GetComponent<Rigidbody>())
        rb->SetVelocity(dir * throwSpeed + Vec3::up * upwardSpeed);
    // Reached only after the copy is made, so a refused throw costs nothing.
    --currentThrowables;
    cooldownLeft_ = cooldown;
    return &thrown;
}

void ThrowManager::AddThrowables(int count) {
    // A negative count takes away: 3 held and -5 added leaves 0.
    currentThrowables = std::clamp(currentThrowables + count, 0, maxThrowables);
}

void ThrowManager::RegisterFields(ComponentRegistry& r) {
    r.Register<ThrowManager>("ThrowManager")
        .Field("currentThrowables", &ThrowManager::currentThrowables)
        .Range(0, 1000);
}

}  // namespace sawari
