#pragma once
// Floating boxes on an ocean for the watercraft tests: still water unless waves are given,
// one physics step per frame.
#include <vector>

#include "platform/core/Transform.h"
#include "platform/packages/ocean/Ocean.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestWorld.h"
#include "watercraft/Boyancy.h"

namespace sawari::test {

inline constexpr float kGravity = 9.81f;  // m/s²

// An ocean at `seaLevel`; still unless waves are given.
inline Ocean& MakeOcean(TestWorld& world, float seaLevel = 0, std::vector<OceanWave> waves = {}) {
    auto& ocean = world.Spawn<Ocean>("Ocean");
    ocean.surface().seaLevel = seaLevel;
    ocean.surface().SetWaves(std::move(waves));
    return ocean;
}

struct BoxSetup {
    Vector3 size{1, 1, 1};  // m
    float mass = 1;         // kg
    float mag = 1;          // N/m a point
    float damp = 0.2f;      // N·s/m a point
    float ypos = 0;         // m: sample plane, local
    Vector3 at{0, 0, 0};    // m: where the object stands
    bool gravity = true;
};

struct FloatingBox {
    GameObject* object = nullptr;
    Rigidbody* rb = nullptr;
    Boyancy* buoyancy = nullptr;
};

template <class B = Boyancy>
FloatingBox MakeFloatingBox(TestWorld& world, const BoxSetup& s) {
    FloatingBox f;
    Scene::BuildScope build(world.scene());
    f.object = &world.Create("Box");
    f.object->transform().SetPosition(s.at);
    f.object->AddComponent<BoxCollider>().SetSize(s.size);
    f.rb = &f.object->AddComponent<Rigidbody>();
    f.rb->mass = s.mass;
    f.rb->useGravity = s.gravity;
    f.buoyancy = &f.object->AddComponent<B>();
    f.buoyancy->mag = s.mag;
    f.buoyancy->dampCoeff = s.damp;
    f.buoyancy->ypos = s.ypos;
    return f;
}

// World height of the box's sample plane under its origin.
inline float PlaneHeight(const FloatingBox& f) {
    return f.object->transform().TransformPoint({0, f.buoyancy->ypos, 0}).y;
}

}  // namespace sawari::test
