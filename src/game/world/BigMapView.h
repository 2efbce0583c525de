#pragma once
// The big map: its own camera high over the middle of the world, looking straight down with a
// parallel view wide enough for the whole of `worldMin`..`worldMax` (x, z), drawing into its
// own texture that the panel's image shows. It sits on the big map panel, so the camera draws
// only while mapsys has the panel open.
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class ComponentRegistry;

class Camera;
class Image;

class BigMapView : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    Ref<Camera> mapCamera;
    Ref<Image> map;                // shows the camera's picture
    Vector2 worldMin{-200, -200};  // m, x and z
    Vector2 worldMax{280, 240};    // m
    float margin = 8;              // m shown around the bounds
    float height = 300;            // m: the camera's height, above every hill
    float depth = 360;             // m below the camera that is drawn (to the sea floor)
    int resolution = 512;          // pixels a side

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Puts the camera over the middle of the bounds looking down, its square view just
    // holding them and the margin.
    static void Fit(Camera& camera, const Vector2& min, const Vector2& max, float margin,
                    float height, float depth);

private:
    void Show(bool on);
};

}  // namespace sawari
