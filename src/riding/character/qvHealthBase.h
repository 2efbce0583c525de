#pragma once
// The health model the character chain is built on.
// TODO(merge): switch to qvHealthController (riding/common/qvHealthController.h) once it lands.
#include "platform/packages/character/HealthController.h"

namespace sawari {

using qvHealthBase = HealthController;

}  // namespace sawari
