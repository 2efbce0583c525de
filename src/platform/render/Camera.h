#pragma once
// A view into the scene. The picture shows the active camera: the enabled camera on an active
// object with the highest depth.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class Scene;

class Camera : public Behaviour {
public:
    float depth = 0;                     // higher draws on top, so it is the one shown
    float fieldOfView = 60.0f;           // degrees, vertical
    float nearClipPlane = 0.3f;          // m
    float farClipPlane = 1000.0f;        // m
    uint32_t cullingMask = 0xFFFFFFFFu;  // layers drawn
    Color backgroundColor{0.55f, 0.72f, 0.90f, 1.0f};

    void Awake() override;

    // The enabled camera tagged "MainCamera" on an active object in the current scene.
    static Camera* main();
    static Camera* Active(Scene& scene);

    // World to view, still left-handed (+Z ahead of the camera).
    Matrix4x4 WorldToCamera() const;
    // View (left-handed) to OpenGL clip space; the Z flip happens here and nowhere else.
    Matrix4x4 Projection(float aspect) const;
    // World point to pixels from the bottom-left corner; z is the distance ahead (m),
    // negative behind the camera.
    Vector3 WorldToScreenPoint(const Vector3& world, int width, int height) const;
};

}  // namespace sawari
