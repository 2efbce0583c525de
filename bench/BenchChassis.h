/*
 * Builds a box-shaped body and hangs four wheel colliders on it as child objects, placed from a
 * table whose order decides which wheels steer and which drive.
 */
#pragma once
// The 1,000 kg four-wheel test chassis the physics benches drive: rear-wheel drive with
// `motorTorque` N·m a wheel, front wheels turned `steerAngle` degrees.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace sawari {

inline GameObject& BenchChassis(Scene& scene, const std::string& name, const Vector3& at,
                                float motorTorque, float steerAngle = 0) {
    GameObject& root = scene.CreateObject(name);
    root.transform().SetPosition(at);
    root.AddComponent<BoxCollider>().SetSize({1.8f, 0.5f, 4.0f});
    root.AddComponent<Rigidbody>().mass = 1000;
    // Front pair first, then rear: the loop tells the axles apart by index alone, so reordering
    // these rows would swap the steered and driven wheels.
    const Vector3 spots[] = {
        {-0.8f, -0.2f, 1.4f}, {0.8f, -0.2f, 1.4f}, {-0.8f, -0.2f, -1.4f}, {0.8f, -0.2f, -1.4f}};
    for (int i = 0; i < 4; ++i) {
        GameObject& g = scene.CreateObject("Wheel", &root.transform());
        // Relative to the root, so a chassis placed at y = 1 has its wheel objects at y = 0.8.
        g.transform().SetLocalPosition(spots[i]);
        auto& wheel = g.AddComponent<WheelCollider>();
        wheel.radius = 0.35f;
        wheel.suspensionDistance = 0.3f;
        if (i < 2) wheel.steerAngle = steerAngle;
        if (i >= 2) wheel.motorTorque = motorTorque;
    }
    return root;
}

}  // namespace sawari
