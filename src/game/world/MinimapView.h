#pragma once
// Joins the map camera to the images that show it: one render texture, drawn by the camera and
// shown by the corner map and the big map panel.
#include "platform/core/Component.h"

namespace sawari {

class Camera;
class Image;

class MinimapView : public Behaviour {
public:
    Ref<Camera> mapCamera;
    Ref<Image> corner;
    Ref<Image> bigMap;
    int resolution = 256;  // pixels a side

    void Awake() override;
};

}  // namespace sawari
