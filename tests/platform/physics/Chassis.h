#pragma once
// The four-wheel test car the wheel and ground tests drive.
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "support/TestWorld.h"

namespace sawari::test {

// A 1,000 kg car body: 1.8 × 0.5 × 4 m box, wheels 0.35 m at (±0.8, −0.2, ±1.4), 0.3 m travel.
// At rest the suspension sits at its target (0.15 m in), so the root rides 0.7 m above ground.
struct Chassis {
    Chassis(TestWorld& world, const Vector3& position,
            const Quaternion& rotation = Quat::identity) {
        GameObject& root = world.Create("Chassis");
        root.transform().SetPositionAndRotation(position, rotation);
        root.AddComponent<BoxCollider>().SetSize({1.8f, 0.5f, 4.0f});
        body = &root.AddComponent<Rigidbody>();
        body->mass = 1000;
        const Vector3 spots[] = {
            {-0.8f, -0.2f, 1.4f}, {0.8f, -0.2f, 1.4f}, {-0.8f, -0.2f, -1.4f}, {0.8f, -0.2f, -1.4f}};
        for (const Vector3& spot : spots) {
            GameObject& g = world.Create("Wheel", &root.transform());
            g.transform().SetLocalPosition(spot);
            auto& w = g.AddComponent<WheelCollider>();
            w.radius = 0.35f;
            w.suspensionDistance = 0.3f;
            w.suspensionSpring = JointSpring{35000, 4500, 0.5f};
            wheels.push_back(&w);
        }
    }
    void Motor(float torque) {
        wheels[2]->motorTorque = wheels[3]->motorTorque = torque;  // rear drive
    }
    void Brake(float torque) {
        for (WheelCollider* w : wheels) w->brakeTorque = torque;
    }
    void Steer(float degrees) { wheels[0]->steerAngle = wheels[1]->steerAngle = degrees; }
    float Speed() const { return Vec3::Magnitude(body->velocity()); }
    Transform& transform() const { return body->transform(); }

    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;
};

}  // namespace sawari::test
