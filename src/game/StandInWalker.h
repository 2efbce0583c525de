#pragma once
// STAND-IN, to be replaced by the on-foot character template: walks the "Player" capsule so the
// world can be played before the real character lands. Tank steering (forward and back on
// "Vertical", turning on "Horizontal" and the mouse), feet kept on the ground under it by a ray,
// stopped by walls ahead. It stands still while the character input on the same object is locked
// (the showroom scene locks it).
#include "platform/core/Component.h"

namespace sawari {

class StandInWalker : public Behaviour {
public:
    float walkSpeed = 4;      // m/s
    float sprintSpeed = 9;    // m/s with LeftShift or pad RB
    float turnSpeed = 140;    // degrees/s at full stick
    float mouseTurn = 2;      // degrees per "Mouse X" unit
    float radius = 0.35f;     // m: how close it walks up to a wall
    float stepHeight = 0.6f;  // m it steps up or down in one go

    void Update() override;
    float speed() const { return speed_; }

private:
    float speed_ = 0;  // m/s this frame
};

}  // namespace sawari
