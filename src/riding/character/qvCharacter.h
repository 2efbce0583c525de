#pragma once
#include "platform/packages/character/CharacterLayer.h"
#include "riding/character/qvHealthBase.h"

namespace sawari {

class qvCharacter : public CharacterLayer<qvHealthBase> {};

}  // namespace sawari
