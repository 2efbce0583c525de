#pragma once
// A spline through control points, sampled into a fixed array: cubic Hermite segments with
// Catmull-Rom tangents. Car seats keep their boarding paths in one.
#include <vector>

#include "platform/math/Math.h"

namespace sawari {

class qvCatmullRom {
public:
    static constexpr int POINT_COUNT = 5;

    struct CatmullRomPoint {
        Vector3 position{0, 0, 0};
        Vector3 tangent{0, 0, 0};
        Vector3 normal{0, 0, 0};
        CatmullRomPoint() = default;
        CatmullRomPoint(const Vector3& p, const Vector3& t, const Vector3& n)
            : position(p), tangent(t), normal(n) {}
    };

    int resolution = 20;  // samples per segment
    bool closedLoop = false;
    std::vector<Vector3> controlPoints;  // in the user's space (the vehicle's, for seats)
    std::vector<CatmullRomPoint> splinePoints;

    qvCatmullRom();

    void GenerateSplinePoints();
    // The sample at t in 0..1 (t below 0 reads the first; no samples read zero).
    Vector3 GetPoint(float t) const;

    static CatmullRomPoint Evaluate(const Vector3& start, const Vector3& end,
                                    const Vector3& tanPoint1, const Vector3& tanPoint2, float t);
    static Vector3 CalculatePosition(const Vector3& start, const Vector3& end,
                                     const Vector3& tanPoint1, const Vector3& tanPoint2, float t);
    static Vector3 CalculateTangent(const Vector3& start, const Vector3& end,
                                    const Vector3& tanPoint1, const Vector3& tanPoint2, float t);
    static Vector3 NormalFromTangent(const Vector3& tangent);
};

}  // namespace sawari
