/*
 * Turns control points into an array of position, tangent and normal samples. GenerateSplinePoints
 * walks the segments, derives their end tangents from neighbouring points and has Evaluate compute
 * each sample. GetPoint only looks up that array, so a change to controlPoints, closedLoop or
 * resolution has no effect until GenerateSplinePoints runs again.
 */
#include "riding/effects/qvCatmullRom.h"

#include <algorithm>
#include <cmath>

namespace sawari {

namespace {
// Near-zero vectors become zero instead of being divided by a tiny length, as happens where
// control points coincide.
Vector3 NormalizedOrZero(const Vector3& v) {
    float length = Vec3::Magnitude(v);
    return length > 0.00001f ? v / length : Vector3(0, 0, 0);
}
}  // namespace

qvCatmullRom::qvCatmullRom() : controlPoints(POINT_COUNT, Vector3(0, 1, 0)) {
    GenerateSplinePoints();
}

void qvCatmullRom::GenerateSplinePoints() {
    const int n = static_cast<int>(controlPoints.size());
    // A closed curve has one more segment, back to the first point: 5 points at resolution 20 give
    // 80 samples open and 100 closed.
    const int segments = std::max(0, n - 1 + (closedLoop ? 1 : 0));
    splinePoints.assign(resolution > 0 ? static_cast<size_t>(resolution * segments) : 0, {});
    if (resolution <= 0 || n == 0) return;
    const std::vector<Vector3>& P = controlPoints;
    const int last = closedLoop ? n - 1 : n - 2;
    for (int i = 0; i <= last; ++i) {
        Vector3 p1 = P[i];
        Vector3 p2 = (closedLoop && i == n - 1) ? P[0] : P[i + 1];
        // An open curve has no neighbour beyond its ends, so the end point stands in for it and
        // the tangent there is half the segment's chord. A closed curve wraps around.
        Vector3 p0 = i > 0 ? P[i - 1] : (closedLoop ? P[n - 1] : p1);
        Vector3 p3 = closedLoop ? P[(i + 2) % n] : (i < n - 2 ? P[i + 2] : p2);
        Vector3 m1 = (p2 - p0) * 0.5f;
        Vector3 m2 = (p3 - p1) * 0.5f;
        // Only the last segment reaches its end point; the others leave it to the next one.
        float step = i == last ? (resolution > 1 ? 1.0f / static_cast<float>(resolution - 1) : 0)
                               : 1.0f / static_cast<float>(resolution);
        // At resolution 20 an inner segment stops at t = 0.95, so joints are not sampled twice;
        // the last one steps by 1/19 and reaches 1.
        for (int k = 0; k < resolution; ++k) {
            splinePoints[static_cast<size_t>(i * resolution + k)] =
                Evaluate(p1, p2, m1, m2, static_cast<float>(k) * step);
        }
    }
}

Vector3 qvCatmullRom::GetPoint(float t) const {
    if (splinePoints.empty()) return Vector3(0, 0, 0);
    const int count = static_cast<int>(splinePoints.size());
    // Picks a sample without blending: with 80 samples, t = 0.5 reads index 40, and t = 1 gives
    // 80, clamped to 79.
    float x = t * static_cast<float>(count);
    int index = std::clamp(static_cast<int>(x), 0, count - 1);
    return splinePoints[static_cast<size_t>(index)].position;
}

qvCatmullRom::CatmullRomPoint qvCatmullRom::Evaluate(const Vector3& start, const Vector3& end,
                                                     const Vector3& tanPoint1,
                                                     const Vector3& tanPoint2, float t) {
    Vector3 tangent = CalculateTangent(start, end, tanPoint1, tanPoint2, t);
    return CatmullRomPoint(CalculatePosition(start, end, tanPoint1, tanPoint2, t), tangent,
                           NormalFromTangent(tangent));
}

Vector3 qvCatmullRom::CalculatePosition(const Vector3& start, const Vector3& end,
                                        const Vector3& tanPoint1, const Vector3& tanPoint2,
                                        float t) {
    // Hermite weights: t = 0 yields start and t = 1 yields end. At t = 0.5 they are 0.5, 0.125,
    // 0.5 and -0.125.
    float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * start + (t3 - 2 * t2 + t) * tanPoint1 +
           (-2 * t3 + 3 * t2) * end + (t3 - t2) * tanPoint2;
}

Vector3 qvCatmullRom::CalculateTangent(const Vector3& start, const Vector3& end,
                                       const Vector3& tanPoint1, const Vector3& tanPoint2,
                                       float t) {
    // These weights are the derivatives of those in CalculatePosition, so the two must change
    // together. Normalizing keeps the direction and drops the speed.
    float t2 = t * t;
    Vector3 d = (6 * t2 - 6 * t) * start + (3 * t2 - 4 * t + 1) * tanPoint1 +
                (-6 * t2 + 6 * t) * end + (3 * t2 - 2 * t) * tanPoint2;
    return NormalizedOrZero(d);
}

Vector3 qvCatmullRom::NormalFromTangent(const Vector3& tangent) {
    // The result is horizontal and 0.5 long, or zero where the tangent is vertical.
    return NormalizedOrZero(Vec3::Cross(tangent, Vec3::up)) * 0.5f;
}

}  // namespace sawari
