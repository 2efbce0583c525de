#pragma once

namespace sawari {

// The motorcycle rider's `riderState` values, mirrored into the animator's "RiderState". The
// field stays an int (the animator's transitions are keyed on the number); 1 is never set, and
// the enter check takes it like 0.
struct MotorcycleRiderState {
    enum : int {
        OnFoot = 0,     // also after a forced exit
        GettingOn = 2,  // the mounting animation plays
        Riding = 3,
        GettingOff = 4,  // the dismounting animation plays
    };
};

}  // namespace sawari
