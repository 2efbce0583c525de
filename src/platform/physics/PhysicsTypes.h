#pragma once
// Small value types shared by the physics components and queries.
#include <cstdint>

#include "platform/math/Bounds.h"
#include "platform/math/Math.h"

namespace sawari {

class Collider;
class Rigidbody;
class Transform;

enum class ForceMode {
    Force,           // N, integrated over the step with the mass
    Acceleration,    // m/s², integrated over the step, mass ignored
    Impulse,         // N·s, applied at once with the mass
    VelocityChange,  // m/s, applied at once, mass ignored
};

// Freezes are in world axes.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

enum class RigidbodyInterpolation { None, Interpolate };

// Whether a query sees trigger colliders; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;  // m
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
};

// An axis-aligned box in world space.
// Layer masks are 32-bit ints: bit n stands for layer n.
namespace LayerMask {
constexpr int32_t Of(int layer) {
    return static_cast<int32_t>(1u << static_cast<uint32_t>(layer));
}
}  // namespace LayerMask

}  // namespace sawari
