/*
 * Registers each cover with its scene's render system as it awakes.
 */
#include "platform/render/ScreenCover.h"

#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"

namespace sawari {

void ScreenCover::Awake() {
    scene().System<RenderSystem>().Register(*this);
}

}  // namespace sawari
