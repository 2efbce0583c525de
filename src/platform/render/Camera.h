#pragma once
// A view into the scene. Every enabled camera on an active object draws each frame, lowest depth
// first, into its viewport rect of the screen or into its target texture; one that clears only
// depth (or nothing) draws over what the cameras before it drew.
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class Scene;
class RenderTexture;

// What a camera clears in its viewport before drawing.
enum class CameraClearFlags { SolidColor, Depth, Nothing };

// A part of the picture in fractions of its width and height from the bottom-left corner.
struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;
};

class Camera : public Behaviour {
public:
    float depth = 0;                     // lower draws first, higher on top
    float fieldOfView = 60.0f;           // degrees, vertical
    bool orthographic = false;           // parallel projection instead of perspective
    float orthographicSize = 5.0f;       // m, half the view's height when orthographic
    float nearClipPlane = 0.3f;          // m
    float farClipPlane = 1000.0f;        // m
    uint32_t cullingMask = 0xFFFFFFFFu;  // layers drawn
    Color backgroundColor{0.55f, 0.72f, 0.90f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    ViewportRect rect;                             // where on its target it draws
    std::shared_ptr<RenderTexture> targetTexture;  // none = the screen
    // With a target texture: redrawn every this many frames (a corner map at half the frame
    // rate), keeping its last picture in between; a camera just enabled draws at once.
    int textureInterval = 1;

    void Awake() override;
    void OnDisable() override;

    // The enabled camera tagged "MainCamera" on an active object in the current scene.
    static Camera* main();
    // The screen camera drawn last (the highest depth), which shows on top.
    static Camera* Active(Scene& scene);

    // World to view, still left-handed (+Z ahead of the camera).
    Matrix4x4 WorldToCamera() const;
    // View (left-handed) to OpenGL clip space; the Z flip happens here and nowhere else.
    Matrix4x4 Projection(float aspect) const;
    // World point to pixels of a width × height target from its bottom-left corner, through
    // this camera's viewport rect; z is the distance ahead (m), negative behind the camera.
    Vector3 WorldToScreenPoint(const Vector3& world, int width, int height) const;
    // The viewport in pixels of a width × height target: x, y, width, height, clipped to the
    // target (empty when the rect covers no pixel).
    void PixelRect(int width, int height, int out[4]) const;

    // Whether it draws in this frame; the renderer calls it once per frame for each camera.
    bool DueToDraw(uint64_t frame);

private:
    uint64_t drawnFrame_ = 0;
    bool drawn_ = false;
};

}  // namespace sawari
