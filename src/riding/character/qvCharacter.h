/*
 * Names the platform's character layer built over the riding health controller.
 */
#pragma once
#include "platform/packages/character/CharacterLayer.h"
#include "riding/common/qvHealthController.h"

namespace sawari {

class qvCharacter : public CharacterLayer<qvHealthController> {};

}  // namespace sawari
