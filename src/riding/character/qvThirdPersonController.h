#pragma once
#include "platform/packages/character/ThirdPersonControllerLayer.h"
#include "riding/character/qvThirdPersonAnimator.h"

namespace sawari {

class ComponentRegistry;

class qvThirdPersonController : public ThirdPersonControllerLayer<qvThirdPersonAnimator> {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    // Crouch toggle: only on the ground and outside actions; a low ceiling keeps it crouched.
    void Crouch() override;
};

}  // namespace sawari
