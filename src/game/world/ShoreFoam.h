#pragma once
// A line of surf where the WorldShape's ground meets the sea (height `seaLevel`): along z from
// `fromZ` to `toZ` it finds the shore and lays a thin see-through white band over the water's
// edge, fading toward the sand and out to sea. No collider; one mesh.
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class ComponentRegistry;

class ShoreFoam : public Behaviour {
public:
    static void RegisterFields(ComponentRegistry& registry);
    float fromZ = -200, toZ = 240;  // m
    float step = 3;                 // m between cross sections
    float seaLevel = 0;             // m
    float width = 4;                // m of foam out from the shore
    Color color{1, 1, 1, 0.75f};

    void Start() override;
};

}  // namespace sawari
