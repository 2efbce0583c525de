/*
 * Attach hands the scene's input channel to the replay with a fresh state, and AfterFrame then
 * feeds the recorder or checks the replay.
 */
#include "platform/input/InputTape.h"

#include "platform/input/InputSystem.h"
#include "platform/input/RecordingText.h"

namespace sawari {

void InputTape::Attach(Scene& scene) const {
    if (!replay) return;
    InputChannel& channel = scene.System<InputSystem>().channel();
    channel.backend = replay;
    channel.state = InputState();
    scene.smoothAsDrawn = replay->recording().header.drawn;
}

void InputTape::AfterFrame(Scene& scene, float seconds) const {
    if (recorder) {
        std::optional<std::uint64_t> hash;
        // Read before RecordFrame, so the + 1 counts the frame just played: 59 gives 60, a
        // multiple of kHashEvery, and the hash is taken.
        if (stateHash && (recorder->frames() + 1) % RecordingText::kHashEvery == 0) {
            hash = stateHash(scene);
        }
        recorder->RecordFrame(seconds, scene.System<InputSystem>().channel().state,
                              scene.smoothAsDrawn.value_or(scene.rendering), hash);
    }
    if (replay && stateHash && replay->checkpointDue()) replay->CheckState(stateHash(scene));
}

}  // namespace sawari
