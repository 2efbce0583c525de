#pragma once

namespace sawari {

// Hashes of the animator parameters the riding layers share, made once on first use.
struct qvAnimatorParameters {
    static const int AnimationSpeed;
    static const int HorizontalInput;
    static const int VerticalInput;
    static const int MoveSet_ID;
    static const int HorizontalVelocity;
    static const int IgnoreFalling;
};

}  // namespace sawari
