#pragma once
#include "platform/core/Event.h"
#include "platform/packages/character/HealthController.h"

namespace sawari {

// The health of everything in riding that can be hurt (character, motorcycle, car). Adds only
// the news that the maximum changed, for widgets such as the health bar.
class qvHealthController : public HealthController {
public:
    // Carries the amount of the change, not the new maximum.
    Event<float> onChangeMaxHealth;

    void ChangeMaxHealth(int value) override;
};

}  // namespace sawari
