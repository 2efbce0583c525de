#pragma once

namespace sawari {

// The motorcycle's sound slots.
enum class AudioSourceType {
    EngineStart = 0,
    EngineStop = 1,
    IdleSound = 2,
    LowSound = 3,
    MidSound = 4,
    HighSound = 5,
    ReverseSound = 6,
    Brake = 7,
    GearShifting = 8,
};

}  // namespace sawari
