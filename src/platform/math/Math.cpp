/*
 * Scalar, color, vector and quaternion helpers on top of glm, with angles taken and returned in
 * degrees. Interpolations clamp t to 0..1 except those named Unclamped. The vector functions build
 * on the scalar ones and the quaternion functions on both. Directions too short to normalize
 * become the zero vector, which the rotation builders test for and answer with identity.
 */
#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace sawari {

Color Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

namespace Mathf {

// A NaN fails both comparisons and comes back as NaN.
float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Also works on a falling range: from 10 to 0, the value 2.5 gives 0.75. An empty range gives 0
// instead of a division by zero.
float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}

// Lands exactly on the target once it is within reach. A negative maxDelta moves away from it.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Returns the caller's own target, not current + delta: from 350 to 10 with a step of 30 the
    // result is 10, not 370. A step of 5 gives 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Repeat(float t, float length) {
    // The floor makes negative input wrap upward: -30 over 360 gives 330. The clamp catches
    // rounding that would leave the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    // One full trip there and back is twice the length. For length 3, t = 4 gives 3 - |4 - 3| = 2,
    // already on the way back.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// The shortest signed turn, above -180 and up to 180: from 350 to 10 is 20, from 10 to 350 is -20.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

// Critically damped spring (Game Programming Gems 4, 1.10).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A rational approximation of e^-x that keeps falling as x grows, so a long frame does not
    // make the spring blow up.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed. The target is then moved to match the shortened
    // distance, which is why the real one was saved in originalTo.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step has passed the real target or started on it and not risen above it. The
    // output is pinned there and the velocity becomes 0, as the two values are then equal.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
    // Moves the target to the turn nearest current: from 350 to 10 it becomes 370, so the result
    // may lie outside 0..360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t² - 2t³ is flat at both ends: t = 0.25 gives 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Sign(float v) {
    // Zero counts as positive, so the result is never 0.
    return v >= 0.0f ? 1.0f : -1.0f;
}

// The tolerance grows with the larger value, about 0.001 at 1000; the Epsilon term takes over near
// zero, where a relative one would shrink to nothing.
bool Approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Round(float v) {
    return std::nearbyint(v);
}  // default rounding mode is half-to-even
// Halves go to the even neighbor: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}
int FloorToInt(float v) {
    // A bare cast would cut toward zero and turn -1.5 into -1; the floor gives -2.
    return static_cast<int>(std::floor(v));
}
int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}

}  // namespace Mathf

namespace Vec3 {

float Magnitude(const Vector3& v) {
    return std::sqrt(SqrMagnitude(v));
}
float SqrMagnitude(const Vector3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

Vector3 Normalize(const Vector3& v) {
    float m = Magnitude(v);
    return m > 1e-5f ? v / m : zero;
}

float Dot(const Vector3& a, const Vector3& b) {
    return glm::dot(a, b);
}
Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}
float Distance(const Vector3& a, const Vector3& b) {
    return Magnitude(a - b);
}

float Angle(const Vector3& a, const Vector3& b) {
    float denom = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos returns NaN.
    float d = Mathf::Clamp(Dot(a, b) / denom, -1.0f, 1.0f);
    return std::acos(d) * Mathf::Rad2Deg;
}

// The sign tells on which side of the axis the cross product falls: from (1, 0, 0) to (0, 0, 1)
// about (0, 1, 0) gives -90.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float unsignedAngle = Angle(from, to);
    float s = Dot(axis, Cross(from, to));
    return s < 0 ? -unsignedAngle : unsignedAngle;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

// Direction turns at an even rate while length is blended separately: lengths 1 and 3 give 2
// halfway. A vector of almost no length has no direction, so that case falls back to Lerp.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    float la = Magnitude(a), lb = Magnitude(b);
    if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
    Vector3 na = a / la, nb = b / lb;
    float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(dot) * t;
    // The part of nb at right angles to na; the two span the plane of the turn.
    Vector3 rel = nb - na * dot;
    Vector3 dir;
    if (Magnitude(rel) > 1e-6f) {
        dir = Normalize(rel);
    } else {
        // Parallel: no plane is defined. Opposite vectors still turn, through any perpendicular.
        dir = Normalize(Cross(std::fabs(na.y) < 0.9f ? Vec3::up : Vec3::right, na));
    }
    Vector3 n = na * std::cos(theta) + dir * std::sin(theta);
    return n * (la + (lb - la) * t);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 d = target - current;
    float dist = Magnitude(d);
    // The zero test matters for a negative step, which would otherwise reach a division by zero.
    if (dist <= maxDistanceDelta || dist == 0.0f) return target;
    return current + d / dist * maxDistanceDelta;
}

// onNormal may have any length, since the division by its square cancels it. Near zero the
// projection is zero, and ProjectOnPlane then returns v unchanged.
Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    float sqr = SqrMagnitude(onNormal);
    if (sqr < Mathf::Epsilon) return zero;
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    // Expects a unit normal: (1, -1, 0) off (0, 1, 0) becomes (1, 1, 0).
    return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float sqr = SqrMagnitude(v);
    if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
    return v;
}

Vector3 Scale(const Vector3& a, const Vector3& b) {
    return a * b;
}

// Axes are damped one by one, so maxSpeed applies to each axis and not to the length of the whole
// movement.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float maxSpeed, float deltaTime) {
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, maxSpeed, deltaTime)};
}

}  // namespace Vec3

namespace Quat {

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Vec3::Normalize(axis);
    if (n == Vec3::zero) return identity;
    return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

Quaternion Euler(float x, float y, float z) {
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    // EulerAngles depends on this order.
    return AngleAxis(y, Vec3::up) * AngleAxis(x, Vec3::right) * AngleAxis(z, Vec3::forward);
}

Quaternion Euler(const Vector3& e) {
    return Euler(e.x, e.y, e.z);
}

namespace {
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which is folded back to 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace

// R = Ry·Rx·Rz: forward = (cos x sin y, −sin x, cos x cos y); right.y = sin z cos x;
// up.y = cos z cos x.
Vector3 EulerAngles(const Quaternion& q) {
    Quaternion n = glm::normalize(q);
    Vector3 f = n * Vec3::forward;
    Vector3 r = n * Vec3::right;
    Vector3 u = n * Vec3::up;
    // atan2 rather than asin: asin loses most of its precision next to ±90 degrees.
    float horizontal = std::sqrt(f.x * f.x + f.z * f.z);  // cos x
    float x = std::atan2(-f.y, horizontal);
    float y, z;
    // Yaw and roll stay apart until cos x is down to float noise; lumping them earlier drops
    // visible roll at steep pitches.
    if (horizontal > 1e-4f) {
        // Both arguments carry the same positive factor cos x, which drops out of the angle.
        y = std::atan2(f.x, f.z);
        z = std::atan2(r.y, u.y);
    } else {
        // Gimbal lock: put the whole yaw into y.
        z = 0.0f;
        // Yaw and roll turn about the same line here, so only their combination can be recovered.
        // With z = 0, right is (cos y, 0, -sin y), which gives y directly.
        y = std::atan2(-r.z, r.x);
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 z = Vec3::Normalize(forward);
    if (z == Vec3::zero) return identity;
    Vector3 x = Vec3::Cross(up, z);
    if (Vec3::SqrMagnitude(x) < 1e-12f) {
        // Forward parallel to up: pick any perpendicular right.
        x = Vec3::Cross(std::fabs(z.y) < 0.9f ? Vec3::up : Vec3::right, z);
    }
    x = glm::normalize(x);
    // Computed afresh from z and x, so the axes stay perpendicular even when up leans toward
    // forward.
    Vector3 y = Vec3::Cross(z, x);
    glm::mat3 m(x, y, z);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Vec3::Normalize(from), b = Vec3::Normalize(to);
    if (a == Vec3::zero || b == Vec3::zero) return identity;
    float d = Mathf::Clamp(Vec3::Dot(a, b), -1.0f, 1.0f);
    if (d > 0.999999f) return identity;
    // Opposite vectors have no usable cross product, but a half turn about any perpendicular axis
    // does the job. The second try covers a lying along right.
    if (d < -0.999999f) {
        Vector3 axis = Vec3::Cross(Vec3::right, a);
        if (Vec3::SqrMagnitude(axis) < 1e-6f) axis = Vec3::Cross(Vec3::up, a);
        return AngleAxis(180.0f, axis);
    }
    return AngleAxis(std::acos(d) * Mathf::Rad2Deg, Vec3::Cross(a, b));
}

Quaternion Inverse(const Quaternion& q) {
    return glm::inverse(q);
}
Quaternion Normalize(const Quaternion& q) {
    return glm::normalize(q);
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping b makes the blend take the shorter way. Normalizing
    // afterward restores unit length, though the turning speed is not quite even as it is in
    // Slerp.
    Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
    Quaternion r(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t,
                 a.z + (bb.z - a.z) * t);
    return glm::normalize(r);
}

float Dot(const Quaternion& a, const Quaternion& b) {
    return glm::dot(a, b);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as equal, and the factor 2 is there because a quaternion
    // holds half the angle. Differences below about 0.16 degrees read as 0.
    float d = std::min(std::fabs(Dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Avoids dividing by zero and finishes the turn. Otherwise 90 degrees apart with a step of 30
    // gives t = 1/3.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

}  // namespace Quat

Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
    Matrix4x4 m = glm::mat4_cast(r);
    // Scaling the columns of the rotation applies scale first, along the object's own axes, then
    // rotation, then translation from the last column.
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4(t, 1.0f);
    return m;
}

}  // namespace sawari
