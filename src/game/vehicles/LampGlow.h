#pragma once
// A lamp's lens that glows while its light is on: drawn unlit in its lit colour then, and in
// its own colour under the sun while the light is off (head, tail and brake lamps).
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace sawari {

class ComponentRegistry;
class Light;
class MeshRenderer;

class LampGlow : public Behaviour {
public:
    static void RegisterFields(ComponentRegistry& registry);

    Ref<Light> light;                       // the lamp this lens belongs to
    Color litColor{1.0f, 0.97f, 0.85f, 1};  // the lens while the lamp is on
    float onIntensity = 0.01f;              // the light's intensity above which it counts as on

    void Start() override;
    void LateUpdate() override;

private:
    Ref<MeshRenderer> lens_;
    Color ownColor_{1, 1, 1, 1};
};

}  // namespace sawari
