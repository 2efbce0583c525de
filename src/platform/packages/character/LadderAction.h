#pragma once
#include "platform/core/Component.h"
#include "platform/packages/character/GenericInput.h"
#include "platform/packages/character/LadderTrigger.h"

namespace sawari {

class Rigidbody;
class ThirdPersonControl;

// Climbs ladders: beside one the enter button puts the character on its rungs, the vertical
// axis climbs, and the character steps off at the top or, with the exit button or at the foot,
// back to the ground.
class LadderAction : public Behaviour {
public:
    GenericInput enterInput{"E", "A", "A"};
    GenericInput exitInput{"Q", "B", "B"};
    GenericInput verticalInput{"Vertical", "LeftAnalogVertical", "Vertical"};
    float climbSpeed = 1.5f;  // m/s
    float enterTime = 0.3f;   // s to get onto the rungs

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    virtual void EnterLadderInput();
    // Puts the character on the target ladder.
    virtual void TriggerEnterLadder();
    virtual void ExitLadder(bool atTop);

    Ref<LadderTrigger> targetLadderAction;   // the ladder the character stands at
    Ref<LadderTrigger> currentLadderAction;  // the ladder in use
    bool isUsingLadder = false;
    bool inEnterLadder = false;
    float climbed = 0;  // m above the entry pose

protected:
    ThirdPersonControl* controller() const;
    Rigidbody* body() const;

private:
    Ref<Component> character_;
    float enterLeft_ = 0;  // s
};

}  // namespace sawari
