#pragma once
// Records or replays one run's input around its frame loop, the same way in a window and
// headless: the replay supplies both the input and each frame's length.
#include <memory>

#include "platform/input/InputRecorder.h"
#include "platform/input/ReplayInput.h"

namespace sawari {

class Scene;

struct InputTape {
    std::shared_ptr<ReplayInput> replay;
    InputRecorder* recorder = nullptr;

    // After the scene is built: a sandbox that installs its own script is overruled by the
    // replay, which then holds every frame's input.
    void Attach(Scene& scene) const;
    // The length to hand the next frame: the recorded one in a replay, else `live`.
    float FrameSeconds(float live) const { return replay ? replay->nextFrameSeconds() : live; }
    // After each frame: what the game read during it goes to the recording.
    void AfterFrame(Scene& scene, float seconds) const;
    // A replay that has played its last frame.
    bool ended() const { return replay && replay->finished(); }
};

}  // namespace sawari
