#pragma once
// A car on four wheel colliders: engine and automatic gears, throttle, brake and hand brake,
// steering that narrows with speed, anti-roll bars, a speed cap, engine start and stop, dents
// or health from hard contacts, and the package's auto-reset of a car left on its side.
#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/packages/car/CarDrivetrain.h"

namespace sawari {

class ComponentRegistry;

class AudioSource;
class MeshFilter;
class Rigidbody;
class Transform;
class WheelCollider;

class CarController : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    enum Wheel { FrontLeft = 0, FrontRight = 1, RearLeft = 2, RearRight = 3 };

    // Tunables.
    std::array<Ref<WheelCollider>, 4> wheelColliders;  // by Wheel
    std::array<Ref<Transform>, 4> wheelModels;         // drawn wheels, follow the colliders
    Ref<Transform> steeringWheel;                      // turns about its local Z
    Ref<AudioSource> engineSound;                      // a looping engine clip
    Ref<MeshFilter> bodyMesh;                          // dented when useDamage is on
    CarDrivetrain drivetrain;
    bool frontWheelDrive = true;
    float maxspeed = 100;                    // km/h: no drive above it
    float maxReverseSpeed = 25;              // km/h
    float steerAngle = 38;                   // degrees at a standstill
    float highspeedsteerAngle = 8;           // degrees at highspeedsteerAngleAtspeed
    float highspeedsteerAngleAtspeed = 100;  // km/h
    float steeringWheelTurn = 450;           // degrees of the steering wheel at full lock
    float steerRate = 3;                     // full-lock changes per second
    float brakeTorque = 2200;                // N·m per wheel at full brake
    float handbrakeTorque = 5000;            // N·m per rear wheel
    float rollingResistanceTorque = 30;      // N·m per wheel with the throttle shut
    float antiRollFront = 9000;              // N per unit of travel difference across the axle
    float antiRollRear = 6000;               // N per unit of travel difference
    float downforce = 2;                     // N per (km/h) pressing the car down
    bool useDamage = true;                   // dents, else health only
    float crashAcceleration = 60;            // m/s² of sudden change that counts as a hit
    float maxDent = 0.12f;                   // m a vertex is pushed in at the most
    float dentRadius = 0.6f;                 // m around the impact point
    float health = 100;

    // Steering keys are all or nothing: their lock turns in at keySteerRate (full-lock changes
    // per second), a ramp rather than a jolt, and comes back towards straight at the quicker
    // keySteerReturnRate, so a tap is a small correction. A stick is followed at steerRate.
    float keySteerRate = 1.6f;
    float keySteerReturnRate = 6;

    // Control. With canControl the car reads the player's keys and sticks itself; without
    // it the inputs are the caller's.
    bool canControl = true;
    float throttleInput = 0;   // 0..1
    float brakeInput = 0;      // 0..1
    float handbrakeInput = 0;  // 0..1
    float steerInput = 0;      // -1..1, right positive
    bool steerByKeys = false;  // steerInput comes from keys (ramped as above)

    // Hooks.
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void StartEngine();
    void KillEngine();
    bool engineRunning() const { return engineRunning_; }
    // 1.. forward gears, -1 reverse.
    int currentGear() const { return drivetrain.gear; }
    float speed() const { return speed_; }  // km/h, signed: negative rolling backwards
    float engineRPM() const { return drivetrain.rpm; }
    bool reversing() const { return reverse_; }
    Rigidbody* rigid() const { return body_.get(); }
    // The steering angle the front wheels take at the present speed, degrees.
    float SteerLimit() const;
    // Counts hard contacts since creation, for effects and tests.
    int crashes() const { return crashes_; }

private:
    void ReadPlayerInput();
    void Drive(float dt);
    void AntiRoll(WheelCollider& left, WheelCollider& right, float stiffness);
    float Travel(const WheelCollider& wheel) const;  // 0 fully out .. 1 fully in
    void DetectCrash(float dt);
    void Dent(const Vector3& localPoint, float strength);
    void AutoReset(float dt);
    // A car left standing still on its wheels, nobody at the controls, is put to sleep: the
    // physics stops colliding it with the ground until something moves or drives it.
    void RestWhenParked(float dt);

    Ref<Rigidbody> body_;
    bool engineRunning_ = false;
    bool reverse_ = false;
    float speed_ = 0;
    float steer_ = 0;       // smoothed steer input
    float shiftPause_ = 0;  // s left without drive
    float upsideDown_ = 0;  // s spent on the roof or side
    float stillFor_ = 0;    // s standing still, parked
    Vector3 lastVelocity_{0, 0, 0};
    bool haveLastVelocity_ = false;
    int crashes_ = 0;
    std::shared_ptr<class Mesh> ownMesh_;  // the dented copy of the body mesh
    Quaternion steeringWheelRest_{1, 0, 0, 0};
    bool steeringWheelRestKnown_ = false;
};

}  // namespace sawari
