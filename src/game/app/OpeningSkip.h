#pragma once
// Any key, mouse or pad button during the opening fly-over jumps to its end, the moment the
// mission manager shows, and the phone rings `kRingAfterSkip` later. Not skipped, the sequence
// keeps its own times. A press must start
// after everything was let go, so the click that started the game does not skip it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class cutscenemanager;

class OpeningSkip : public Behaviour {
public:
    Ref<cutscenemanager> opening;
    static constexpr float kRingAfterSkip = 2;  // s

    void Start() override;
    void Update() override;

private:
    bool armed_ = false;  // a frame with nothing held has passed
};

}  // namespace sawari
