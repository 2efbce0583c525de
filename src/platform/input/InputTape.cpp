#include "platform/input/InputTape.h"

#include "platform/input/InputSystem.h"

namespace sawari {

void InputTape::Attach(Scene& scene) const {
    if (!replay) return;
    InputChannel& channel = scene.System<InputSystem>().channel();
    channel.backend = replay;
    channel.state = InputState();
}

void InputTape::AfterFrame(Scene& scene, float seconds) const {
    if (recorder) recorder->RecordFrame(seconds, scene.System<InputSystem>().channel().state);
}

}  // namespace sawari
