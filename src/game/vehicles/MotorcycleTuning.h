#pragma once
// The motorcycle's tunables, read from a data file (assets/vehicles/motorcycle.json). The
// figures that push the body are kept as the machine's classic ones for a heavier body and
// scaled to the real mass here (see docs/physics.md and the file's "_comment").
#include <string>
#include <string_view>

namespace sawari {

struct MotorcycleTuning {
    static constexpr const char* kFile = "vehicles/motorcycle.json";

    float bodyMass = 230;              // kg, the machine with its rider's share
    float classicMass = 3000;          // kg the classic figures were made for
    float classicMotorTorque = 2500;   // N·m at full throttle, for the classic mass
    float classicBrakeTorque = 5000;   // N·m at full brake, for the classic mass
    float classicDownForce = 15;       // N per km/h, for the classic mass
    float classicSpring = 133000;      // N/m, for the classic mass
    float classicDamper = 16900;       // N·s/m, for the classic mass
    float centerOfMassHeight = 0.35f;  // m above the root; tyre forces act here too
    float centerOfMassBack = -0.4f;    // m along the machine (toward the rear axle)
    float wheelRadius = 0.32f;         // m
    float wheelbaseHalf = 0.7f;        // m, root to each axle
    float suspensionTravel = 0.2f;     // m
    float frontSidewaysGrip = 0.75f;   // of the rear tyre's
    float capsuleHeight = 0.62f;       // m, the body capsule's centre above the root
    float capsuleRadius = 0.28f;       // m
    float capsuleLength = 1.6f;        // m, end to end

    // The built-in figures; `problem` says why the file was not used (empty when it was).
    bool fromFile = false;
    std::string problem;

    // The file's figures, or the built-in ones (with one log line) when the file is missing,
    // damaged, lacks a figure, names one it should not or holds one out of its range.
    static MotorcycleTuning Load(std::string_view path = kFile);

    float forScale() const { return bodyMass / classicMass; }
    float motorTorque() const { return classicMotorTorque * forScale(); }  // N·m
    float brakeTorque() const { return classicBrakeTorque * forScale(); }  // N·m
    float downForce() const { return classicDownForce * forScale(); }      // N per km/h
    float spring() const { return classicSpring * forScale(); }            // N/m
    float damper() const { return classicDamper * forScale(); }            // N·s/m
    // The wheel collider hangs its wheel half the travel below itself at rest.
    float wheelColliderHeight() const { return wheelRadius + suspensionTravel * 0.5f; }
};

}  // namespace sawari
