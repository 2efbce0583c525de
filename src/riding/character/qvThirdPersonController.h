#pragma once
#include "platform/packages/character/ThirdPersonControllerLayer.h"
#include "riding/character/qvThirdPersonAnimator.h"

namespace sawari {

class qvThirdPersonController : public ThirdPersonControllerLayer<qvThirdPersonAnimator> {};

}  // namespace sawari
