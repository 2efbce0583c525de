#pragma once
#include <string>

#include "platform/core/Component.h"

namespace sawari {

class ComponentRegistry;

// A trigger volume on a boat where its helmsman stands. A boat with a helm answers the tilt only
// while a collider of an object tagged `helmsmanTag` (or of a body so tagged) is inside it.
class BoatHelm : public Behaviour {
public:
    static void RegisterFields(ComponentRegistry& registry);

    // Tunables.
    std::string helmsmanTag = "Player";

    // Hooks.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Someone stands at the helm, or is stood there by boarding.
    bool manned() const { return inside_ > 0 || taken_; }
    // Boarding stands its rider here with no collider of its own.
    void Take(bool taken) { taken_ = taken; }

private:
    bool IsHelmsman(const Collider& other) const;
    int inside_ = 0;  // the helmsman's colliders inside the volume
    bool taken_ = false;
};

}  // namespace sawari
