#pragma once
// The furniture of a street, along the Road on the same object: electric poles with wires
// between them, and a repeating list of small props (benches, litter bins, parked bicycles,
// handcarts, bits of fence) on both pavements, each nudged and turned by seed. All of it is one
// mesh of vertex colours without colliders, so nothing moving is ever stopped by it.
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class ComponentRegistry;

class MeshBuilder;

class StreetProps : public Behaviour {
public:
    static void RegisterFields(ComponentRegistry& registry);
    int seed = 1;
    // Comma separated, used in turn: bench, bin, bicycle, cart, fence.
    std::string props = "bench, bin, bicycle";
    float spacing = 16;      // m along the road between props
    float offset = 5.5f;     // m from the road's middle to the props' line
    float poleSpacing = 30;  // m; 0: no poles
    float poleOffset = 6;    // m from the road's middle, on the left side
    float keepClear = 0;     // m from the road's start left empty
    float stopAt = 0;        // m along the road where the furniture ends (0: at the road's end)
    // m beyond the edge of every other road (a lane, a driveway into a plot) kept free of props,
    // so nothing stands in a gateway looking like the thing to take or in a turning car's way.
    float clearOfRoads = 3;

    void Start() override;
    // False for a name it does not know.
    static bool Append(MeshBuilder& out, std::string_view kind, const Matrix4x4& place);
};

}  // namespace sawari
