#pragma once
#include "platform/packages/character/ThirdPersonMotorLayer.h"
#include "riding/character/qvCharacter.h"

namespace sawari {

class qvThirdPersonMotor : public ThirdPersonMotorLayer<qvCharacter> {};

}  // namespace sawari
