#pragma once
// Records or replays one run's input around its frame loop, the same way in a window and
// headless: the replay supplies both the input and each frame's length.
#include <cstdint>
#include <memory>

#include "platform/input/InputRecorder.h"
#include "platform/input/ReplayInput.h"

namespace sawari {

class Scene;

struct InputTape {
    std::shared_ptr<ReplayInput> replay;
    InputRecorder* recorder = nullptr;
    // The world's state as one number: a recording keeps it every few frames and a replay
    // compares, so a replay that leaves the recorded run knows at which frame.
    std::uint64_t (*stateHash)(Scene&) = nullptr;

    // After the scene is built: a sandbox that installs its own script is overruled by the
    // replay, which then holds every frame's input.
    void Attach(Scene& scene) const;
    // The length to hand the next frame: the recorded one in a replay, else `live`.
    float FrameSeconds(float live) const { return replay ? replay->nextFrameSeconds() : live; }
    // After each frame (before a restart it asked for): what the game read during it goes to
    // the recording; a replay checks the state where its recording kept it.
    void AfterFrame(Scene& scene, float seconds) const;
    // A replay that has played its last frame.
    bool ended() const { return replay && replay->finished(); }
};

}  // namespace sawari
