#include "game/vehicles/BoatTemplate.h"

#include "game/content/Layers.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "watercraft/BoatController.h"
#include "watercraft/Boyancy.h"

namespace sawari {

namespace {

constexpr float kGravity = 9.81f;  // m/s²

constexpr Vector3 kHullSize{1.6f, 2 * kBoatHullHalfHeight, 4.0f};              // m
constexpr float kHullMass = 100;                                               // kg
constexpr float kHullDraft = 0.25f;                                            // m at rest
constexpr int kHullPoints = 6;                                                 // 2 × 3
constexpr float kHullMag = kHullMass * kGravity / (kHullPoints * kHullDraft);  // N/m a point

constexpr float kCrateSide = 0.8f;                                      // m
constexpr float kCrateMass = 30;                                        // kg
constexpr float kCrateDraft = 0.3f;                                     // m at rest
constexpr float kCrateMag = kCrateMass * kGravity / (4 * kCrateDraft);  // N/m a point

constexpr Color kHullColor{0.92f, 0.92f, 0.88f, 1};
constexpr Color kTrimColor{0.1f, 0.3f, 0.6f, 1};
constexpr Color kMotorColor{0.15f, 0.15f, 0.16f, 1};
constexpr Color kSeatColor{0.55f, 0.35f, 0.2f, 1};
constexpr Color kCrateColor{0.62f, 0.45f, 0.24f, 1};

GameObject& Child(Scene& scene, const std::string& name, Transform& parent, const Vector3& at) {
    GameObject& g = scene.CreateObject(name, &parent);
    g.transform().SetLocalPosition(at);
    g.SetLayer(parent.gameObject().layer());
    return g;
}

void Part(Scene& scene, const std::string& name, Transform& parent, const Vector3& size,
          const Vector3& at, const Color& color) {
    GameObject& g = Child(scene, name, parent, at);
    g.AddComponent<MeshFilter>(Meshes::Box(size));
    g.AddComponent<MeshRenderer>().material.color = color;
}

// An outboard motor: a cowling above the transom and a leg into the water, swung about its
// own vertical axis.
GameObject& Motor(Scene& scene, const std::string& name, Transform& hull, float x) {
    GameObject& motor = Child(scene, name, hull, {x, 0.25f, -kHullSize.z / 2 - 0.15f});
    Part(scene, name + "Cowling", motor.transform(), {0.3f, 0.35f, 0.4f}, {0, 0.1f, -0.05f},
         kMotorColor);
    Part(scene, name + "Leg", motor.transform(), {0.08f, 0.7f, 0.12f}, {0, -0.4f, 0}, kMotorColor);
    return motor;
}

}  // namespace

Template BoatTemplate() {
    return [](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateObject("Boat");
        root.SetLayer(GameLayer::Vehicle);
        root.AddComponent<BoxCollider>().SetSize(kHullSize);
        auto& rb = root.AddComponent<Rigidbody>();
        rb.mass = kHullMass;
        rb.interpolation = RigidbodyInterpolation::Interpolate;

        auto& boat = root.AddComponent<BoatController>();
        boat.ax = 2;
        boat.ay = 3;
        boat.ypos = -kBoatHullHalfHeight;
        boat.mag = kHullMag;
        boat.dampCoeff = 120;
        boat.sinkForce = 300;
        boat.m_accelerationFactor = 1700;
        boat.m_turningFactor = 180;
        boat.m_accelerationTorqueFactor = 600;
        boat.m_turningTorqueFactor = 580;

        Transform& hull = root.transform();
        Part(scene, "Hull", hull, kHullSize, Vec3::zero, kTrimColor);
        Part(scene, "Deck", hull, {kHullSize.x - 0.1f, 0.06f, kHullSize.z - 0.1f},
             {0, kBoatHullHalfHeight, 0}, kHullColor);
        Part(scene, "Bow", hull, {1.0f, 0.2f, 0.5f}, {0, kBoatHullHalfHeight + 0.1f, 1.7f},
             kTrimColor);
        // Where the driver sits, facing the bow, within reach of the motors.
        GameObject& seat = Child(scene, "Seat", hull, {0, kBoatHullHalfHeight + 0.15f, -1.2f});
        Part(scene, "SeatBench", seat.transform(), {1.4f, 0.1f, 0.45f}, Vec3::zero, kSeatColor);

        boat.m_motors.push_back(&Motor(scene, "MotorLeft", hull, -0.45f));
        boat.m_motors.push_back(&Motor(scene, "MotorRight", hull, 0.45f));

        GameObject& sound = Child(scene, "EngineSound", hull, {0, 0.3f, -2.0f});
        auto& source = sound.AddComponent<AudioSource>();
        source.clip = AudioClips::Shared().boatMotor;
        source.loop = true;
        source.playOnAwake = true;  // heard whenever the controller switches it on
        source.spatialBlend = 1;
        source.pitch = boat.m_boatAudioMinPitch;
        source.engine = true;
        source.SetEnabled(false);
        boat.m_boatAudioSource = &source;
        return root;
    };
}

Template CrateTemplate() {
    return [](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateObject("Crate");
        root.AddComponent<BoxCollider>().SetSize(Vec3::one * kCrateSide);
        root.AddComponent<Rigidbody>().mass = kCrateMass;
        auto& buoyancy = root.AddComponent<Boyancy>();
        buoyancy.ypos = -kCrateSide / 2;
        buoyancy.mag = kCrateMag;
        buoyancy.dampCoeff = 50;
        buoyancy.sinkForce = 60;
        root.AddComponent<MeshFilter>(Meshes::Box(Vec3::one * kCrateSide));
        root.AddComponent<MeshRenderer>().material.color = kCrateColor;
        return root;
    };
}

}  // namespace sawari
