#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

// A colour laid over the whole picture, world and HUD alike (the help panel stays on top): what
// a full-screen fade draws. The renderer finds enabled covers, so it knows no fade.
class ScreenCover : public Behaviour {
public:
    // The colour over the screen this frame; alpha 0 draws nothing.
    virtual Color coverColor() const = 0;
};

}  // namespace sawari
