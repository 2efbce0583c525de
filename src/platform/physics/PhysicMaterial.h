#pragma once
#include <string>

namespace sawari {

// Surface values shared by colliders. Colliders hold it by shared pointer; wheel contacts tell
// ground types apart by its identity, so keep one instance per surface.
class PhysicMaterial {
public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string n) : name(std::move(n)) {}

    std::string name;
    float dynamicFriction = 0.6f;  // Coulomb coefficient while sliding
    float staticFriction = 0.6f;   // Coulomb coefficient at rest
    float bounciness = 0.0f;       // 0 = no bounce, 1 = full bounce
};

}  // namespace sawari
