#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"

namespace sawari {

class Camera;
class Light;
class Scene;

// Follows a vehicle from behind and above, turning with it.
class ChaseCamera final : public Behaviour {
public:
    Ref<Transform> target;
    float distance = 6;       // m behind
    float height = 2.5f;      // m above
    float lookHeight = 0.8f;  // m above the target's origin

    void LateUpdate() override {
        if (!target) return;
        Vector3 back = target->forward();
        back.y = 0;
        back = Vec3::Normalize(back);
        Vector3 eye = target->position() - back * distance + Vector3{0, height, 0};
        transform().SetPosition(eye);
        transform().SetRotation(
            Quat::LookRotation(target->position() + Vector3{0, lookHeight, 0} - eye, Vec3::up));
    }
};

// What every vehicle sandbox stands in: a sun casting shadows, `sunPitch` degrees high, and the
// main camera chasing `target`.
struct SandboxStage {
    Light& sun;
    Camera& camera;
    ChaseCamera& chase;
};
SandboxStage AddSunAndChaseCamera(Scene& scene, Transform& target, float sunPitch = 50);

}  // namespace sawari
