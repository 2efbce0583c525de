#include "game/world/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace sawari {

namespace {
constexpr float kMaxShake = 0.3f;  // m
}

void CameraShake::Kick(float metres) {
    strength_ = std::min(strength_ + metres, kMaxShake);
}

void CameraShake::Update() {
    // Off before anything moves the camera this frame.
    if (Transform* t = shaken_.get()) t->SetPosition(t->position() - offset_);
    shaken_.reset();
    offset_ = Vector3(0);
}

void CameraShake::LateUpdate() {
    float dt = Time::deltaTime();
    strength_ *= std::exp(-decay * dt);
    if (strength_ < 0.002f) {
        strength_ = 0;
        return;
    }
    // Only a drawn picture shakes: a run without one keeps its cameras (and what reads them) exact.
    Camera* cam = scene().rendering ? Camera::main() : nullptr;
    if (!cam) return;
    // Three incommensurate wobbles: a shake, not a sway, and the same every run.
    phase_ += dt;
    offset_ = strength_ * Vector3(std::sin(phase_ * 47.0f), std::sin(phase_ * 61.0f + 1.3f),
                                  std::sin(phase_ * 53.0f + 2.1f));
    Transform& t = cam->transform();
    t.SetPosition(t.position() + offset_);
    shaken_ = &t;
}

CameraShake& SceneCameraShake(Scene& scene) {
    if (CameraShake* s = scene.FindObjectOfType<CameraShake>(true)) return *s;
    return scene.CreateObject("Camera shake").AddComponent<CameraShake>();
}

}  // namespace sawari
