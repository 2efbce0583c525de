#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace sawari {

// A clickable control. The mouse, a touch, the keyboard or a pad all end in Click().
class Button : public Behaviour {
public:
    bool interactable = true;
    Event<> onClick;

    // A replay presses buttons through the scene's click system: every scene with one has it.
    void Awake() override;

    // Raises onClick when the button can be used: interactable, enabled and shown.
    // Returns whether it did.
    bool Click();
};

}  // namespace sawari
