#pragma once
// A motorcycle body without wheels for the rules that need a scene: a rigid body, its capsule,
// the engine sound and the controller with its input component.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/motorcycle/qvEngineSound.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleInput.h"
#include "riding/rider/qvMotorcycleRider.h"
#include "support/TestWorld.h"

namespace sawari::test {

// Records what the machine asks of its rider.
class RecordingRider final : public qvMotorcycleRider {
public:
    void ExitEntry(bool byRagdoll) override {
        calls.push_back(byRagdoll ? "ExitEntry(true)" : "ExitEntry(false)");
    }
    void ExitActionState(bool byRagdoll) override {
        calls.push_back(byRagdoll ? "ExitActionState(true)" : "ExitActionState(false)");
    }
    void ExitByForce(bool ragdolled) override {
        calls.push_back(ragdolled ? "ExitByForce(true)" : "ExitByForce(false)");
    }
    std::vector<std::string> calls;
};

// Passes its stick to the machine every physics step, like the riding rider.
class StickRider final : public qvMotorcycleRider {
public:
    Ref<qvMotorcycleInput> bike;
    Vector3 stick{0, 0, 0};
    void FixedUpdate() override {
        if (bike && riderState == MotorcycleRiderState::Riding) bike->MoveInput(stick);
    }
    void ExitEntry(bool) override { riderState = MotorcycleRiderState::OnFoot; }
    void ExitActionState(bool) override {}
};

struct Machine {
    GameObject* root = nullptr;
    Rigidbody* rb = nullptr;
    qvMotorcycle* vc = nullptr;
    qvMotorcycleInput* input = nullptr;
    qvEngineSound* sound = nullptr;
};

// The machine floats where it is put (no gravity) unless `gravity` is set.
inline Machine MakeMachine(TestWorld& world, bool gravity = false) {
    Machine m;
    Scene::BuildScope build(world.scene());
    m.root = &world.Create("Machine");
    m.rb = &m.root->AddComponent<Rigidbody>();
    m.rb->mass = 200;
    m.rb->useGravity = gravity;
    auto& capsule = m.root->AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.6f);
    capsule.SetDirection(2);
    m.sound = &m.root->AddComponent<qvEngineSound>();
    for (Ref<AudioSource>* slot :
         {&m.sound->idleAudioSource, &m.sound->lowAudioSource, &m.sound->midAudioSource,
          &m.sound->highAudioSource, &m.sound->reverseAudioSource, &m.sound->nonSpatialSource}) {
        auto& source = world.Create("Sound", &m.root->transform()).AddComponent<AudioSource>();
        source.playOnAwake = false;
        *slot = &source;
    }
    m.vc = &m.root->AddComponent<qvMotorcycle>();
    m.vc->useSpeedometer = false;
    m.vc->groundData = std::make_shared<qvGroundData>();
    m.vc->groundData->groundFrictions.emplace_back();
    m.input = &m.root->AddComponent<qvMotorcycleInput>();
    return m;
}

// Frames of 1/60 s until `steps` more physics steps of 0.02 s have run (a failure, not a hang,
// when physics does not step).
inline void StepPhysics(TestWorld& world, int steps = 1) {
    uint64_t target = world.scene().clock().fixedStepCount + static_cast<uint64_t>(steps);
    const bool stepped = world.StepUntil(
        [&] { return world.scene().clock().fixedStepCount >= target; }, 0.04f * (steps + 1));
    if (!stepped) ADD_FAILURE() << "physics did not step " << steps << " time(s)";
}

}  // namespace sawari::test
