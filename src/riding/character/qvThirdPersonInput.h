#pragma once
#include "platform/packages/character/ThirdPersonInput.h"

namespace sawari {

// The riding-aware input; its riding behaviour comes with the riders.
class qvThirdPersonInput : public ThirdPersonInput {};

}  // namespace sawari
