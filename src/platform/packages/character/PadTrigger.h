#pragma once
// A pad trigger read as a button: held past half way. Edges are kept here because the input
// system keeps no previous axis values.
#include <string>

#include "platform/input/Input.h"

namespace sawari {

struct PadTrigger {
    std::string axis;  // "LeftTrigger", "RightTrigger"; empty: never held
    bool held = false;
    bool down = false;  // went past half way this frame

    // Once per frame, before reading.
    void Poll() {
        bool now = !axis.empty() && Input::GetAxis(axis) > 0.5f;
        down = now && !held;
        held = now;
    }
};

}  // namespace sawari
