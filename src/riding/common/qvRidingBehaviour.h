#pragma once
#include "platform/core/Component.h"

namespace sawari {

// Base of every riding component (wheels, input, engine sound, speedometer, jump force, rear
// axle, shock absorber, skid marks, particle emitters and players). The fields only keep the
// editor's panel layout; nothing at run time reads them.
class qvRidingBehaviour : public Behaviour {
public:
    bool openCloseEvents = false;
    bool openCloseWindow = false;
    int selectedToolbar = 0;
};

}  // namespace sawari
