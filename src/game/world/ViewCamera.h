#pragma once
// A camera over every other that holds a named view each frame (following the view's target
// when it has one), so the world draws from there with its HUD on top.
#include "game/world/ViewPoint.h"
#include "platform/core/Component.h"

namespace sawari {

class Scene;

class ViewCamera : public Behaviour {
public:
    View view;

    void LateUpdate() override;
    // Adds the camera to the scene and shows the view's objects; the picture is the scene's
    // own from then on. False (the camera is still added) when a path to show names nothing.
    static ViewCamera& Install(Scene& scene, const View& view, bool* allShown = nullptr);

private:
    void Place();
};

}  // namespace sawari
