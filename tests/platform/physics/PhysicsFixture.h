/*
 * Gives physics tests a fresh world and short builders for the objects they put in it. Static
 * boxes get a collider alone, while the dynamic builders pass a shape-setting callback to one
 * shared template that adds collider, body and mass. Nothing moves until the test steps the world.
 */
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
    // Applies to this fixture's world only; a TestWorld made inside a test must set its own frame
    // length.
    PhysicsTest() { world.scene().frameLength = 0.02f; }

    // Size is the full edge length about the centre: height 1 at y = -0.5 puts the top at y = 0.
    GameObject& StaticBox(const std::string& name, const Vector3& position, const Vector3& size,
                          bool trigger = false) {
        GameObject& g = world.Create(name);
        g.transform().SetPosition(position);
        auto& box = g.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return g;
    }

    Rigidbody& DynamicBox(const std::string& name, const Vector3& position,
                          const Vector3& size = {1, 1, 1}, float mass = 1.0f) {
        // Capturing size by reference is fine because Dynamic calls the lambda before it returns.
        return Dynamic<BoxCollider>(name, position, mass, [&](BoxCollider& b) { b.SetSize(size); });
    }

    Rigidbody& DynamicSphere(const std::string& name, const Vector3& position, float radius = 0.5f,
                             float mass = 1.0f) {
        return Dynamic<SphereCollider>(name, position, mass,
                                       [&](SphereCollider& s) { s.SetRadius(radius); });
    }

    // An object with a collider C, shaped by `shape`, and a body of `mass` kg.
    template <class C, class Shape>
    Rigidbody& Dynamic(const std::string& name, const Vector3& position, float mass,
                       Shape&& shape) {
        GameObject& g = world.Create(name);
        g.transform().SetPosition(position);
        // Shaped before the body is added, so the body never sits beside a default-sized collider.
        shape(g.AddComponent<C>());
        auto& body = g.AddComponent<Rigidbody>();
        body.mass = mass;
        return body;
    }

    TestWorld world;
};

}  // namespace sawari::test
