#pragma once
// A short shake of whatever camera draws the picture: an offset put on after every camera has
// moved this frame and taken off before they move the next, so no camera's own smoothing ever
// sees it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace sawari {

class Transform;

class CameraShake : public Behaviour {
public:
    float decay = 6;  // 1/s: how fast a shake dies away

    // Adds a shake of `metres` at its strongest (several add up, to a limit).
    void Kick(float metres);
    float strength() const { return strength_; }

    void Update() override;
    void LateUpdate() override;

private:
    float strength_ = 0;
    float phase_ = 0;
    Ref<Transform> shaken_;
    Vector3 offset_{0};
};

// The scene's shaker, made on first use.
CameraShake& SceneCameraShake(Scene& scene);

}  // namespace sawari
