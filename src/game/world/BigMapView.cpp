/*
 * Frames the world with an orthographic camera and shows its picture on a UI image. Awake places
 * the camera and joins the two through one shared texture; after that, enabling or disabling this
 * component only switches the camera. The bounds are read once, so changing them later needs
 * another call to Fit.
 */
#include "game/world/BigMapView.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RenderTexture.h"

namespace sawari {

void BigMapView::Fit(Camera& camera, const Vector2& min, const Vector2& max, float margin,
                     float height, float depth) {
    const Vector2 centre = (min + max) * 0.5f;
    // The absolute value lets the corners come in either order, and a negative margin counts as
    // zero.
    const Vector2 half = glm::abs(max - min) * 0.5f + Vector2(std::max(margin, 0.0f));
    Transform& t = camera.transform();
    // The bounds are flat, so their y is the world's z.
    t.SetPosition({centre.x, height, centre.y});
    // Straight down with north (+z) up the picture, as on the corner map.
    t.SetRotation(Quat::Euler(90, 0, 0));
    camera.orthographic = true;
    // The orthographic size is half the view's height, and the square texture makes the width
    // equal. The default bounds give halves of 240 and 220, or 248 and 228 with the margin, so 248
    // is used.
    camera.orthographicSize = std::max(half.x, half.y);
    camera.nearClipPlane = 1;
    // Keeps the far plane beyond the near one at 1, even for a depth of 0.
    camera.farClipPlane = std::max(depth, 2.0f);
}

void BigMapView::Awake() {
    Camera* camera = mapCamera.get();
    if (!camera) {
        Debug::LogErrorOnce(this, "BigMapView: mapCamera is not set");
        return;
    }
    Fit(*camera, worldMin, worldMax, margin, height, depth);
    auto texture = std::make_shared<RenderTexture>(resolution, resolution);
    // The camera draws into the same texture the image displays, so no copying is needed.
    camera->targetTexture = texture;
    if (Image* i = map.get()) {
        i->texture = texture;
    } else {
        Debug::LogErrorOnce(this, "BigMapView: map is not set");
    }
}

void BigMapView::OnEnable() {
    Show(true);
}

void BigMapView::OnDisable() {
    Show(false);
}

void BigMapView::Show(bool on) {
    if (Camera* camera = mapCamera.get()) camera->SetEnabled(on);
}

void BigMapView::RegisterFields(ComponentRegistry& r) {
    r.Register<BigMapView>("BigMapView")
        .Reference("mapCamera", &BigMapView::mapCamera, "Camera")
        .Reference("map", &BigMapView::map, "Image")
        .Field("worldMin", &BigMapView::worldMin, "m")
        .Range(-100000, 100000)
        .Field("worldMax", &BigMapView::worldMax, "m")
        .Range(-100000, 100000)
        .Field("margin", &BigMapView::margin, "m")
        .Range(0, 10000)
        .Field("height", &BigMapView::height, "m")
        .Range(-100000, 100000)
        .Field("depth", &BigMapView::depth, "m")
        .Range(0, 100000)
        .Field("resolution", &BigMapView::resolution)
        .Range(16, 4096);
}

}  // namespace sawari
