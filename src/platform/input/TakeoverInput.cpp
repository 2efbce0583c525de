#include "platform/input/TakeoverInput.h"

namespace sawari {

TakeoverInput::TakeoverInput(std::shared_ptr<InputBackend> device,
                             std::shared_ptr<ScriptedInput> script)
    : device_(std::move(device)), script_(std::move(script)) {}

void TakeoverInput::Poll(InputState& state) {
    if (tookOver_) {
        device_->Poll(state);
        return;
    }
    probe_.Advance();
    device_->Poll(probe_);
    if (probe_.AnyHeld()) {
        tookOver_ = true;
        script_->Clear();
        // The devices' own state, with their previous frame, replaces the script's.
        state = probe_;
        return;
    }
    script_->Poll(state);
}

}  // namespace sawari
