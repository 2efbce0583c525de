#pragma once
// The package's own character: every layer stacked directly, with no game layers between.
#include "platform/packages/character/CharacterLayer.h"
#include "platform/packages/character/HealthController.h"
#include "platform/packages/character/ThirdPersonAnimatorLayer.h"
#include "platform/packages/character/ThirdPersonControllerLayer.h"
#include "platform/packages/character/ThirdPersonMotorLayer.h"

namespace sawari {

class ThirdPersonController final
    : public ThirdPersonControllerLayer<
          ThirdPersonAnimatorLayer<ThirdPersonMotorLayer<CharacterLayer<HealthController>>>> {};

}  // namespace sawari
