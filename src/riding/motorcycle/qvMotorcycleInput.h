#pragma once
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/packages/character/GenericInput.h"
#include "riding/common/qvVehicleEffectsSource.h"

namespace sawari {

class qvMotorcycle;

// Per-frame listeners of the motorcycle; each receives the frame time in seconds. Subscribers
// remove before they add: a listener added twice is called twice.
using OnUpdateEvent = Event<float>;

// The motorcycle's clock and button reader: drives the controller every physics step and every
// frame, tells the satellites about each frame, reads the buttons while a rider is on, and
// takes the rider's stick.
class qvMotorcycleInput : public qvVehicleEffectsSource {
public:
    GenericInput boostInput{"LeftShift", "", ""};
    GenericInput handBrakeInput{"Space", "", ""};
    GenericInput jumpInput{"LeftControl", "", ""};
    bool lockInput = false;      // buttons are not read
    bool lockMoveInput = false;  // steering and throttle are not taken
    OnUpdateEvent onUpdate;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    virtual void SetLockAllInput(bool value);
    virtual void InputHandle();
    // (steering, unused, throttle), each -1..1; once per physics step from the rider.
    virtual void MoveInput(const Vector3& input);
    virtual void JumpInput();
    virtual void BoostInput(bool isManual);
    virtual void HandbrakeInput();
    virtual void ExternalBrakeInput(float brakeInput);
    virtual void ExternalHandBrakeInput(bool handBrakeInput);

    // What the effects read (qvMotorcycleInputEffects.cpp).
    Event<float>& EffectsUpdate() override { return onUpdate; }
    bool EffectsEngineOn() const override;
    bool EffectsBoost() const override;
    float EffectsLocalVelocityZ() const override;
    float EffectsSpeedProportion() const override;
    float EffectsThrottle() const override;
    float EffectsSpeed() const override;
    HealthController* EffectsHealth() const override;

    Ref<qvMotorcycle> vc;
    float deltaTime = 0;  // s, length of the last frame or physics step
};

}  // namespace sawari
