#pragma once
#include "platform/core/Component.h"

namespace sawari {

// Test keys for the full-screen fade: A fades in from black, B fades out.
class NewCamFader : public Behaviour {
public:
    void Update() override;
    void A1();
};

}  // namespace sawari
