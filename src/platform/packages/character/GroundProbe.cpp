/*
 * Answers the motor's questions about the ground with sphere casts and rays that ignore trigger
 * colliders. The probes shrink the body radius to 0.9 so that walls the body touches do not count
 * as hits. FindStepUp relies on HeadRoom for its last check, and nothing is kept between calls.
 */
#include "platform/packages/character/GroundProbe.h"

#include "platform/physics/Physics.h"

namespace sawari {

namespace {
constexpr float kLift = 0.1f;        // m above the feet the cast starts, so it starts clear
constexpr float kProbeDepth = 2.0f;  // m below the feet still reported
constexpr float kFlatStep = 8.0f;    // degrees: a step top must be about level
}  // namespace

GroundProbe ProbeGround(const Vector3& feet, float radius, int32_t layerMask) {
    GroundProbe g;
    float r = radius * 0.9f;
    Vector3 origin = feet + Vec3::up * (r + kLift);
    if (!Physics::SphereCast(origin, r, Vec3::down, g.raw, kProbeDepth + kLift, layerMask,
                             QueryTriggerInteraction::Ignore)) {
        // A miss keeps the defaults: no hit, distance 10 and a normal pointing up.
        return g;
    }
    g.hit = true;
    // Takes the lift back out: a sphere that travels 0.6 m means ground 0.5 m below the feet.
    g.distance = g.raw.distance - kLift;
    g.normal = g.raw.normal;
    RaycastHit under;
    // Reaches 0.3 m below the sphere's contact level, as a sphere resting on an edge touches
    // higher than the ground under its centre. If the ray misses, the sphere's normal stands.
    if (Physics::Raycast(feet + Vec3::up * kLift, Vec3::down, under, g.distance + kLift + 0.3f,
                         layerMask, QueryTriggerInteraction::Ignore)) {
        g.normal = under.normal;
    }
    g.angle = Vec3::Angle(g.normal, Vec3::up);
    return g;
}

float FindStepUp(const Vector3& feet, const Vector3& direction, float radius, float capsuleHeight,
                 float maxStep, int32_t layerMask) {
    // With radius 0.3 and maxStep 0.4 the ray starts 0.45 m ahead and 0.42 m up, and ends level
    // with the feet.
    Vector3 ahead = feet + direction * (radius + 0.15f) + Vec3::up * (maxStep + 0.02f);
    RaycastHit top;
    if (!Physics::Raycast(ahead, Vec3::down, top, maxStep + 0.02f, layerMask,
                          QueryTriggerInteraction::Ignore)) {
        return -1;
    }
    float rise = top.point.y - feet.y;
    if (rise < 0.03f || rise > maxStep || Vec3::Angle(top.normal, Vec3::up) > kFlatStep) return -1;
    // The body must fit on the step: nothing in the way at the raised height.
    Vector3 raised = feet + Vec3::up * (rise + radius + 0.02f);
    RaycastHit wall;
    if (Physics::SphereCast(raised, radius * 0.9f, direction, wall, radius + 0.15f, layerMask,
                            QueryTriggerInteraction::Ignore)) {
        return -1;
    }
    // The distance is that between the capsule's end sphere centres: 1.8 m high with radius 0.3
    // gives 1.2 m.
    if (!HeadRoom(raised, radius, capsuleHeight - 2 * radius, layerMask)) return -1;
    return rise;
}

bool HeadRoom(const Vector3& from, float radius, float distance, int32_t layerMask) {
    if (distance <= 0) return true;
    RaycastHit hit;
    return !Physics::SphereCast(from, radius * 0.9f, Vec3::up, hit, distance, layerMask,
                                QueryTriggerInteraction::Ignore);
}

}  // namespace sawari
