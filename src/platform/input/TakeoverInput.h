#pragma once
// A script plays until the person at the devices does anything (a key, a mouse or pad button,
// a stick); from that frame on the devices are read and whatever the script held is let go.
#include <memory>

#include "platform/input/Input.h"

namespace sawari {

class TakeoverInput final : public InputBackend {
public:
    TakeoverInput(std::shared_ptr<InputBackend> device, std::shared_ptr<ScriptedInput> script);
    void Poll(InputState& state) override;
    void CapturePointer(bool captured) override {
        if (device_) device_->CapturePointer(captured);
    }
    bool tookOver() const { return tookOver_; }

private:
    std::shared_ptr<InputBackend> device_;
    std::shared_ptr<ScriptedInput> script_;
    InputState probe_;  // the devices, read while the script plays
    bool tookOver_ = false;
};

}  // namespace sawari
