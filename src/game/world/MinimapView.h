#pragma once
// Joins the map camera to the corner map: one render texture, drawn by the camera and shown by
// the corner image. The big map has a view of its own (BigMapView).
#include "platform/core/Component.h"

namespace sawari {

class ComponentRegistry;

class Camera;
class Image;

class MinimapView : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    Ref<Camera> mapCamera;
    Ref<Image> corner;
    int resolution = 256;  // pixels a side

    void Awake() override;
};

}  // namespace sawari
