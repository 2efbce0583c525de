#pragma once
// The camera fader's keys (B fades the whole screen out, HUD included, A back in; A also walks
// left) are a developer's tool: they work only when the stored settings switch them on.
#include "platform/core/Component.h"

namespace sawari {

class DeveloperFadeKeys : public Behaviour {
public:
    void Awake() override;
};

}  // namespace sawari
