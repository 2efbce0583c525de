#pragma once
// Keeps the on-foot clips in step with the body: for a ground speed, where the locomotion (or
// crouch) blend stands and how fast it plays, so a planted foot moves back under the body
// exactly as fast as the body moves on, at any speed, not only at the clips' own.
namespace sawari {

struct GaitPace {
    float blend = 0;  // "InputMagnitude": 0 idle, 0.5 walk, 1 run, 1.5 sprint (crouch: 0.5 walk)
    float rate = 1;   // multiplier of the clips' own rate
};

class LocomotionGait {
public:
    // Tunables: each stride clip as it was made (scripts/make_animations.py): the body's speed
    // in it, m/s, and its cycle, s.
    float walkClipSpeed = 2, walkClipCycle = 0.8f;
    float runClipSpeed = 4, runClipCycle = 0.65f;
    float sprintClipSpeed = 6, sprintClipCycle = 0.55f;
    float crouchWalkClipSpeed = 1.5f, crouchWalkClipCycle = 1.2f;
    // Two strides blended half and half reach this much shorter than the mean of theirs.
    float blendShortening = 0.02f;
    float stillSpeed = 0.2f;  // m/s under which the stride fades into standing
    float maxRate = 1.5f;     // faster than the fastest clip's speed times this, the feet slip

    GaitPace Pace(float groundSpeed, bool crouching) const;
};

}  // namespace sawari
