#pragma once
#include "platform/packages/character/ThirdPersonControllerLayer.h"
#include "riding/character/qvThirdPersonAnimator.h"

namespace sawari {

class qvThirdPersonController : public ThirdPersonControllerLayer<qvThirdPersonAnimator> {
public:
    // Crouch toggle: only on the ground and outside actions; a low ceiling keeps it crouched.
    void Crouch() override;
};

}  // namespace sawari
