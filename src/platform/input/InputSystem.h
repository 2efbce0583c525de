#pragma once
#include "platform/core/Scene.h"
#include "platform/input/Input.h"

namespace sawari {

// Each scene polls its own input at the start of its frames, so two scenes (a test beside a
// game, a menu beside a world) never read each other's keys.
class InputSystem : public SceneSystem {
public:
    explicit InputSystem(Scene&) {}
    ~InputSystem() override;
    void BeginFrame() override { channel_.BeginFrame(); }
    InputChannel& channel() { return channel_; }

    // The current scene's channel (made on first use); a process-wide one when no scene exists.
    static InputChannel& Current();

private:
    InputChannel channel_;
};

}  // namespace sawari
