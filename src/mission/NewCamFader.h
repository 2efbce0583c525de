#pragma once
#include "platform/core/Component.h"

namespace sawari {

class ComponentRegistry;

// Test keys for the full-screen fade: A fades in from black, B fades out.
class NewCamFader : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    void Update() override;
    void A1();
};

}  // namespace sawari
