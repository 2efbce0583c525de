#pragma once
// A small walled yard for the navigation tests (metres, y up, the floor's top at y = 0):
//   - the floor, 40 × 40 around the origin;
//   - a wall along x = 0 with one 2 m gap at z 8…10;
//   - a closed room (x 10…16, z −17…−11), no door;
//   - a platform 1.5 m high (x −18…−14, z −18…−14) with a ramp down to the floor at x = −8;
//   - a crate 1 m high, too tall to step onto (x 3…7, z 13…17);
//   - a gentle hill, a height field east of the floor (x 20…36).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HeightFieldCollider.h"
#include "support/TestWorld.h"

namespace sawari::test {

// The hill's height over its local (x, z): 2 m at its middle (8, 20), under 25° everywhere.
inline float HillHeight(float x, float z) {
    const float dx = x - 8, dz = z - 20;
    return 2.0f * std::exp(-(dx * dx + dz * dz) / 32.0f);
}

inline GameObject& AddBox(Scene& scene, const std::string& name, const Vector3& min,
                          const Vector3& max) {
    GameObject& g = scene.CreateObject(name);
    g.transform().SetPosition((min + max) * 0.5f);
    g.AddComponent<BoxCollider>().size = max - min;
    return g;
}

inline void BuildYard(Scene& scene) {
    AddBox(scene, "Floor", {-20, -1, -20}, {20, 0, 20});
    AddBox(scene, "Wall south", {-0.2f, 0, -20}, {0.2f, 3, 8});
    AddBox(scene, "Wall north", {-0.2f, 0, 10}, {0.2f, 3, 20});

    AddBox(scene, "Room west", {10, 0, -17}, {10.3f, 3, -11});
    AddBox(scene, "Room east", {15.7f, 0, -17}, {16, 3, -11});
    AddBox(scene, "Room south", {10, 0, -17}, {16, 3, -16.7f});
    AddBox(scene, "Room north", {10, 0, -11.3f}, {16, 3, -11});

    AddBox(scene, "Platform", {-18, 0, -18}, {-14, 1.5f, -14});
    // 6 m long and 1.5 m up: about 14°, from the platform's east edge down to x = −8.
    GameObject& ramp = scene.CreateObject("Ramp");
    const float run = 6.0f, rise = 1.5f;
    const float angle = std::atan2(rise, run) * Mathf::Rad2Deg;
    const float length = std::sqrt(run * run + rise * rise);
    // The ramp's top face runs from (−14, 1.5) to (−8, 0): its middle sits half a thickness
    // under that line.
    const Vector3 normal(rise / length, run / length, 0);
    ramp.transform().SetPosition(Vector3(-11, 0.75f, -16) - normal * 0.1f);
    ramp.transform().SetRotation(Quat::AngleAxis(-angle, Vec3::forward));
    ramp.AddComponent<BoxCollider>().size = {length, 0.2f, 3};

    AddBox(scene, "Crate", {3, 0, 13}, {7, 1, 17});

    GameObject& hill = scene.CreateObject("Hill");
    hill.transform().SetPosition({20, 0, -20});
    auto& field = hill.AddComponent<HeightFieldCollider>();
    const int cells = 16;
    const float cell = 1.0f;
    field.grid = HeightGrid(cells + 1, 2 * cells + 9, cell);
    for (int z = 0; z < field.grid.rows; ++z) {
        for (int x = 0; x < field.grid.columns; ++x) field.grid.At(x, z) = HillHeight(x, z);
    }
}

}  // namespace sawari::test
