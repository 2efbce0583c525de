#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace sawari {

// A clickable control. The mouse, a touch, the keyboard or a pad all end in Click(); so does
// an on-screen button press under the object's name, which a script can make without a layout
// (a headless run draws no UI to hit).
class Button : public Behaviour {
public:
    bool interactable = true;
    Event<> onClick;

    // A replay presses buttons through the scene's click system: every scene with one has it.
    void Awake() override;
    void Update() override;

    // Raises onClick when the button can be used: interactable, enabled and shown.
    // Returns whether it did.
    bool Click();
};

}  // namespace sawari
