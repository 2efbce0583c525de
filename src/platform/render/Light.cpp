/*
 * Each light and lens flare registers itself with its scene's RenderSystem when it awakes.
 */
#include "platform/render/Light.h"

#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"

namespace sawari {

void Light::Awake() {
    scene().System<RenderSystem>().Register(*this);
}
void LensFlare::Awake() {
    scene().System<RenderSystem>().Register(*this);
}

}  // namespace sawari
