#pragma once
// A headless world where every frame is exactly one physics step (0.02 s).
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace sawari::test {

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { world.scene().frameLength = 0.02f; }

    GameObject& StaticBox(const std::string& name, const Vector3& position, const Vector3& size,
                          bool trigger = false) {
        GameObject& g = world.Create(name);
        g.transform().SetPosition(position);
        auto& box = g.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return g;
    }

    Rigidbody& DynamicBox(const std::string& name, const Vector3& position,
                          const Vector3& size = {1, 1, 1}, float mass = 1.0f) {
        GameObject& g = world.Create(name);
        g.transform().SetPosition(position);
        g.AddComponent<BoxCollider>().size = size;
        auto& body = g.AddComponent<Rigidbody>();
        body.mass = mass;
        return body;
    }

    Rigidbody& DynamicSphere(const std::string& name, const Vector3& position, float radius = 0.5f,
                             float mass = 1.0f) {
        GameObject& g = world.Create(name);
        g.transform().SetPosition(position);
        g.AddComponent<SphereCollider>().radius = radius;
        auto& body = g.AddComponent<Rigidbody>();
        body.mass = mass;
        return body;
    }

    TestWorld world;
};

}  // namespace sawari::test
