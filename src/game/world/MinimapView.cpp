/*
 * Creates one square render texture on waking, sets it as the map camera's target and hands the
 * same texture to the corner image.
 */
#include "game/world/MinimapView.h"

#include <memory>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RenderTexture.h"

namespace sawari {

void MinimapView::Awake() {
    Camera* camera = mapCamera.get();
    // With no camera nothing would draw into the texture, so the corner image is left as it was.
    if (!camera) {
        Debug::LogErrorOnce(this, Debug::Concat("MinimapView: mapCamera is not set"));
        return;
    }
    // resolution is read only here, so changing it later has no effect on the texture.
    auto texture = std::make_shared<RenderTexture>(resolution, resolution);
    camera->targetTexture = texture;
    if (Image* i = corner.get()) i->texture = texture;
}

void MinimapView::RegisterFields(ComponentRegistry& r) {
    r.Register<MinimapView>("MinimapView")
        .Reference("mapCamera", &MinimapView::mapCamera, "Camera")
        .Reference("corner", &MinimapView::corner, "Image")
        .Field("resolution", &MinimapView::resolution)
        .Range(16, 4096);  // pixels a side of a texture
}

}  // namespace sawari
