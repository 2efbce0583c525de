/*
 * Derives the whole camera pose from one clock: OnEnable resets it, LateUpdate advances it, and
 * Place computes position and rotation afresh, so no error builds up between frames.
 */
#include "game/world/CameraDolly.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace sawari {

void CameraDolly::OnEnable() {
    elapsed_ = 0;
    // Placed at once, so the pose of an earlier run is not left until LateUpdate.
    Place();
}

void CameraDolly::LateUpdate() {
    elapsed_ += Time::deltaTime();
    Place();
}

void CameraDolly::Place() {
    float t = duration > 0 ? std::clamp(elapsed_ / duration, 0.0f, 1.0f) : 1.0f;
    // Smoothstep, flat at 0 and 1: 0.25 becomes about 0.156, 0.5 stays 0.5.
    t = t * t * (3 - 2 * t);
    Vector3 p = from + (to - from) * t;
    Vector3 look = lookAt + (lookAtEnd - lookAt) * t;
    transform().SetPosition(p);
    Vector3 d = look - p;
    // Too short a direction cannot be normalised, so the last rotation stays.
    if (glm::length(d) > 1e-3f)
        transform().SetRotation(Quat::LookRotation(glm::normalize(d), Vec3::up));
}

void CameraDolly::RegisterFields(ComponentRegistry& r) {
    r.Register<CameraDolly>("CameraDolly")
        .Field("from", &CameraDolly::from, "m")
        .Range(-100000, 100000)
        .Field("to", &CameraDolly::to, "m")
        .Range(-100000, 100000)
        .Field("lookAt", &CameraDolly::lookAt, "m")
        .Range(-100000, 100000)
        .Field("lookAtEnd", &CameraDolly::lookAtEnd, "m")
        .Range(-100000, 100000)
        .Field("duration", &CameraDolly::duration, "s")
        .Range(0.01, 3600);
}

}  // namespace sawari
