#pragma once
// Drives a floating boat by tilt: the device's acceleration against the reading taken at start
// gives throttle and steering; every physics step the boat gets a forward force and pitch, yaw
// and roll torques, its outboard motors swing toward the steering and the engine note follows
// the throttle.
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "watercraft/BoatHelm.h"
#include "watercraft/Boyancy.h"

namespace sawari {

class ComponentRegistry;

class Rigidbody;

class BoatController : public Boyancy {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    float m_accelerationFactor = 2;         // N of forward force at full throttle
    float m_turningFactor = 2;              // N·m of yaw torque at full steering
    float m_accelerationTorqueFactor = 35;  // N·m of pitch torque at full throttle
    float m_turningTorqueFactor = 35;       // N·m of roll torque at full steering
    bool m_enableAudio = true;
    Ref<AudioSource> m_boatAudioSource;  // the engine sound
    float m_boatAudioMinPitch = 0.4f;
    float m_boatAudioMaxPitch = 1.2f;       // at full throttle
    std::vector<Ref<GameObject>> m_motors;  // the outboard motors, swung to steer
    float m_verticalInput = 0;              // throttle, −1 … 1
    float m_horizontalInput = 0;            // steering, −1 … 1
    Ref<Rigidbody> m_rigidbody;             // found at start-up
    Vector3 m_androidInputInit{0, -1, 0};   // g: the tilt read as level
    // A helm among the boat's children (found at start-up): the tilt steers only while someone
    // stands at it; without one the tilt always steers.
    Ref<BoatHelm> helm;

    // Motors' local yaw at full right steering, degrees.
    static constexpr float kMotorFullLock = -70;

    BoatController();

    // Hooks.
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Takes the device's present tilt as level.
    void initPosition();
    // Sets throttle and steering; the next frame's tilt replaces both.
    void setInputs(float iVerticalInput, float iHorizontalInput);

private:
    void Drive();
    void SteerMotors();
    void UpdateEngineSound();
};

}  // namespace sawari
