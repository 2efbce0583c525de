#pragma once
// The showroom visit fades through its cuts: before the cut back outside the screen goes dark,
// so the player's return fades in from black instead of jumping from the lit showroom.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class MyPlayerScr;

class ShowroomFade : public Behaviour {
public:
    float outAt = 7.1f;       // s after the door: the visit ends at 8 s
    float outSeconds = 0.8f;  // s

    Ref<MyPlayerScr> player;

    void Update() override;

private:
    bool faded_ = false;
};

}  // namespace sawari
