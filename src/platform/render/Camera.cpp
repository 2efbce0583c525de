/*
 * Turns a camera's settings and transform into matrices and pixel positions, and decides which
 * camera counts and when it draws. Awake registers the camera with its scene's RenderSystem, whose
 * list both static lookups walk. WorldToScreenPoint chains the geometry: view space, the
 * viewport's aspect, projection, then pixels. DueToDraw remembers the last drawn frame, and
 * OnDisable clears that memory.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"

namespace sawari {

void Camera::Awake() {
    scene().System<RenderSystem>().Register(*this);
}

Camera* Camera::main() {
    Scene* s = Scene::Current();
    if (!s) return nullptr;
    for (Camera* c : s->System<RenderSystem>().cameras()) {
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

Camera* Camera::Active(Scene& scene) {
    Camera* best = nullptr;
    for (Camera* c : scene.System<RenderSystem>().cameras()) {
        if (!c->isActiveAndEnabled() || c->targetTexture) continue;
        // Strictly greater, so among equal depths the first in the list stays.
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

Matrix4x4 Camera::WorldToCamera() const {
    const Transform& t = transform();
    // Unit scale keeps a scaled object from stretching the view.
    Matrix4x4 pose = TRS(t.position(), t.rotation(), Vec3::one);
    return glm::inverse(pose);
}

Matrix4x4 Camera::Projection(float aspect) const {
    float nearPlane = std::max(nearClipPlane, 1e-4f);
    // Keeps the depth range from collapsing to zero, which the projection divides by: near 0.3
    // with far 0.1 gives far 0.3003.
    float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    Matrix4x4 flipZ = glm::scale(Matrix4x4(1.0f), Vector3(1, 1, -1));
    aspect = aspect > 0 ? aspect : 1.0f;
    if (orthographic) {
        const float h = std::max(std::fabs(orthographicSize), 1e-4f), w = h * aspect;
        return glm::ortho(-w, w, -h, h, nearPlane, farPlane) * flipZ;
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane) * flipZ;
}

void Camera::OnDisable() {
    drawn_ = false;  // shown again, it draws at once
}

bool Camera::DueToDraw(uint64_t frame) {
    // With interval 2, drawn at frame 10: 11 is skipped, 12 draws. A frame number below the stored
    // one draws at once, as the unsigned difference would wrap.
    if (targetTexture && textureInterval > 1 && drawn_ && frame >= drawnFrame_ &&
        frame - drawnFrame_ < static_cast<uint64_t>(textureInterval)) {
        return false;
    }
    drawn_ = true;
    drawnFrame_ = frame;
    return true;
}

void Camera::PixelRect(int width, int height, int out[4]) const {
    // Clipped to the target; the edges round so neighbouring rects share no pixel.
    auto edge = [](float f, int size) {
        return std::clamp(static_cast<int>(std::lround(f * static_cast<float>(size))), 0, size);
    };
    // Halves of a 101-pixel width: 50.5 rounds to 51, giving 0 to 51 and 51 to 101.
    const int x0 = edge(rect.x, width), x1 = edge(rect.x + rect.width, width);
    const int y0 = edge(rect.y, height), y1 = edge(rect.y + rect.height, height);
    out[0] = x0;
    out[1] = y0;
    out[2] = std::max(x1 - x0, 0);
    out[3] = std::max(y1 - y0, 0);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world, int width, int height) const {
    Vector4 view = WorldToCamera() * Vector4(world, 1.0f);
    int px[4];
    PixelRect(width, height, px);
    float aspect = px[3] > 0 ? static_cast<float>(px[2]) / static_cast<float>(px[3]) : 1.0f;
    Vector4 clip = Projection(aspect) * view;
    // In perspective w is the distance ahead, so a point in the camera's own plane has no pixel
    // position.
    if (std::abs(clip.w) < 1e-8f) return {0, 0, view.z};
    Vector3 ndc = Vector3(clip) / clip.w;
    return {static_cast<float>(px[0]) + (ndc.x * 0.5f + 0.5f) * static_cast<float>(px[2]),
            static_cast<float>(px[1]) + (ndc.y * 0.5f + 0.5f) * static_cast<float>(px[3]), view.z};
}

}  // namespace sawari
