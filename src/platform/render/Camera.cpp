#include "platform/render/Camera.h"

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
        if (!c->isActiveAndEnabled()) continue;
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

Matrix4x4 Camera::WorldToCamera() const {
    const Transform& t = transform();
    Matrix4x4 pose = TRS(t.position(), t.rotation(), Vec3::one);
    return glm::inverse(pose);
}

Matrix4x4 Camera::Projection(float aspect) const {
    float nearPlane = std::max(nearClipPlane, 1e-4f);
    float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    Matrix4x4 flipZ = glm::scale(Matrix4x4(1.0f), Vector3(1, 1, -1));
    return glm::perspective(glm::radians(fieldOfView), aspect > 0 ? aspect : 1.0f, nearPlane,
                            farPlane) *
           flipZ;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world, int width, int height) const {
    Vector4 view = WorldToCamera() * Vector4(world, 1.0f);
    float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    Vector4 clip = Projection(aspect) * view;
    if (std::abs(clip.w) < 1e-8f) return {0, 0, view.z};
    Vector3 ndc = Vector3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(width),
            (ndc.y * 0.5f + 0.5f) * static_cast<float>(height), view.z};
}

}  // namespace sawari
