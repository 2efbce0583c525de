/*
 * Carries a light's on or off state over to the lens mesh on the same object, frame by frame, by
 * swapping the material's colour and unlit flag.
 */
#include "game/vehicles/LampGlow.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

void LampGlow::RegisterFields(ComponentRegistry& r) {
    r.Register<LampGlow>("LampGlow")
        .Reference("light", &LampGlow::light, "Light")
        .Field("litColor", &LampGlow::litColor)
        .Field("onIntensity", &LampGlow::onIntensity)
        .Range(0, 1000);
}

void LampGlow::Start() {
    lens_ = gameObject().GetComponent<MeshRenderer>();
    // Kept before LateUpdate first writes the material, or the colour to return to would be lost.
    if (lens_) ownColor_ = lens_->material.color;
}

// Runs after the frame's Update calls, so a lamp switched there shows on its lens in the same
// frame.
void LampGlow::LateUpdate() {
    MeshRenderer* lens = lens_.get();
    if (!lens) return;
    Light* lamp = light.get();
    if (!lamp) {
        Debug::LogErrorOnce(*this, "light", "LampGlow '", name(), "': no light to follow");
        return;
    }
    const bool on = lamp->enabled() && lamp->intensity > onIntensity;
    lens->material.unlit = on;
    lens->material.color = on ? litColor : ownColor_;
}

}  // namespace sawari
