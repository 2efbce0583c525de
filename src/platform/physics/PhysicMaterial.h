#pragma once
#include <algorithm>
#include <string>

namespace sawari {

// How two surfaces' friction meet: of the two materials' rules the later in this list wins.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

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
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;

    // The friction of a contact between surfaces a and b (either may be none: the default).
    static float CombinedFriction(const PhysicMaterial* a, const PhysicMaterial* b,
                                  float defaultFriction);
};

inline float PhysicMaterial::CombinedFriction(const PhysicMaterial* a, const PhysicMaterial* b,
                                              float defaultFriction) {
    const float fa = a ? a->dynamicFriction : defaultFriction;
    const float fb = b ? b->dynamicFriction : defaultFriction;
    const PhysicMaterialCombine ra = a ? a->frictionCombine : PhysicMaterialCombine::Average;
    const PhysicMaterialCombine rb = b ? b->frictionCombine : PhysicMaterialCombine::Average;
    switch (std::max(ra, rb)) {
        case PhysicMaterialCombine::Minimum:
            return std::min(fa, fb);
        case PhysicMaterialCombine::Multiply:
            return fa * fb;
        case PhysicMaterialCombine::Maximum:
            return std::max(fa, fb);
        case PhysicMaterialCombine::Average:
            break;
    }
    return 0.5f * (fa + fb);
}

}  // namespace sawari
