#pragma once
// The tyre and spin model of the wheel collider for one physics step, free of Bullet: what the
// wheel knows about its contact goes in, forces along the ground and slips come out.
#include "platform/physics/WheelCollider.h"

namespace sawari {

// One grounded wheel's contact for this step, in the tyre frame.
struct TyreContact {
    float vx = 0, vy = 0;        // m/s: contact velocity along forward and sideways
    float holdX = 0, holdY = 0;  // N: this wheel's share of the other forces on the body
    float heldX = 0;             // N: its share along forward while the brake holds it
    float massX = 0, massY = 0;  // kg: the body as felt here, per pushing wheel
    float load = 0;              // N: suspension force
    // m the contact of a wheel held at rest has moved from where it stopped, along forward and
    // sideways: the tyre takes a share of it back each step.
    float driftX = 0, driftY = 0;
};

struct TyreResult {
    float forceX = 0, forceY = 0;  // N along forward and sideways, averaged over the step
    float forwardSlip = 0, sidewaysSlip = 0;
};

// Motor, damping and brake on the spin for h seconds; true when the brake holds it still.
bool SpinWheel(const WheelCollider& w, float& angularVelocity, float h);

// True when the brake can hold the wheel still within a step of dt seconds.
bool BrakeHolds(const WheelCollider& w, float angularVelocity, float dt);

// Solves the tyre in `steps` sub-steps of the step dt, updating the spin.
TyreResult SolveTyre(const WheelCollider& w, const TyreContact& c, float& angularVelocity, float dt,
                     int steps);

}  // namespace sawari
