#pragma once
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/math/Math.h"
#include "platform/packages/character/GenericInput.h"

namespace sawari {

class ComponentRegistry;

// Throws things (stones, grenades) from the character's hand along the camera's aim. It sits
// on a child of the character; hiding that object takes throwing away.
class ThrowManager : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    // Tunables.
    GenericInput throwInput{"G", "", ""};
    Template throwable;         // what is thrown; needs a Rigidbody to fly
    int maxThrowables = 3;      // carried at most
    int currentThrowables = 3;  // carried now
    float throwSpeed = 12;      // m/s along the aim
    float upwardSpeed = 3;      // m/s added upward, for an arc
    float cooldown = 0.8f;      // s between throws
    Ref<Transform> throwStart;  // where it leaves the hand; this object's position without it
    Ref<Transform> aimFrom;     // whose forward aims (the camera); the character's without it

    // Hooks.
    void Update() override;

    // Operations.
    bool CanThrow() const { return currentThrowables > 0 && cooldownLeft_ <= 0 && throwable; }
    // Throws one along `direction`; the thrown root, or none when nothing could be thrown.
    GameObject* Throw(const Vector3& direction);
    void AddThrowables(int count);

private:
    float cooldownLeft_ = 0;  // s
};

}  // namespace sawari
