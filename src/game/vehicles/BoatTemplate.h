#pragma once
// The boat and the floating crates, built in code.
#include "platform/core/Scene.h"

namespace sawari {

// Boat data, in SI units:
//   hull 1.6 m wide, 0.6 m high, 4 m long, 100 kg; six sample points (2 across, 3 along) on
//   its bottom, 654 N/m each, so it floats 0.25 m deep (100 × 9.81 / (6 × 654));
//   heave damped to about 0.6 of critical (120 N·s/m a point);
//   full tilt (0.6 of the device range) gives ~1,000 N of thrust, against the linear drag of
//   1/s a top speed of about 10 m/s; yaw ~0.7 rad/s; the bow lifts ~2° and the hull leans ~6°
//   into a turn.
// The root sits at the hull's middle; the seat and the two outboard motors are children.
Template BoatTemplate();

// A wooden crate 0.8 m on a side, 30 kg, floating 0.3 m deep on four points. Sinking pulls its
// corners down with 60 N in all, unevenly.
Template CrateTemplate();

// Where the boat's bottom sits below the hull's middle, m.
inline constexpr float kBoatHullHalfHeight = 0.3f;

}  // namespace sawari
