/*
 * Bounds what a lamp can light, erring on the large side. LampReaches compares a sphere with the
 * lamp's range and then with its cone. LampScreenRect projects a cube around the range and, for
 * narrow spots, a pyramid around the cone, and turns the overlap of their screen boxes into
 * pixels. Both solids go through Project, which cuts them just in front of the eye so that nothing
 * is divided by a zero or negative w.
 */
#include "platform/render/gl/LampBounds.h"

#include <algorithm>
#include <cmath>

#include "platform/render/gl/WorldPass.h"

namespace sawari {

namespace {
// Wider cones than this are bounded by their sphere alone.
constexpr float kNarrowestCos = 0.3f;
constexpr float kNearW = 1e-3f;

struct NdcBounds {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    bool any = false;
    void Add(const Vector4& clip) {
        x0 = std::min(x0, clip.x / clip.w);
        x1 = std::max(x1, clip.x / clip.w);
        y0 = std::min(y0, clip.y / clip.w);
        y1 = std::max(y1, clip.y / clip.w);
        any = true;
    }
};

// The screen bounds of a convex solid given by its corners and edges, cut where it passes
// behind the eye.
template <size_t N, size_t E>
NdcBounds Project(const Vector3 (&corners)[N], const int (&edges)[E][2],
                  const Matrix4x4& viewProj) {
    Vector4 clip[N];
    NdcBounds b;
    for (size_t i = 0; i < N; ++i) {
        clip[i] = viewProj * Vector4(corners[i], 1.0f);
        if (clip[i].w >= kNearW) b.Add(clip[i]);
    }
    for (const auto& e : edges) {
        const Vector4& p = clip[e[0]];
        const Vector4& q = clip[e[1]];
        if ((p.w >= kNearW) == (q.w >= kNearW)) continue;
        // The point of the edge where w equals kNearW: going from w 2 to -2 that is 1.999 / 4,
        // about half way along.
        b.Add(p + (q - p) * ((kNearW - p.w) / (q.w - p.w)));
    }
    return b;
}

NdcBounds SphereBounds(const Vector3& centre, float r, const Matrix4x4& viewProj) {
    // Corner numbers hold one bit per axis, so each edge joins two numbers that differ in a single
    // bit.
    static const int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                      {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    Vector3 corners[8];
    for (int c = 0; c < 8; ++c) {
        corners[c] = centre + r * Vector3(c & 1 ? 1 : -1, c & 2 ? 1 : -1, c & 4 ? 1 : -1);
    }
    return Project(corners, kEdges, viewProj);
}

// The pyramid from the lamp through the square around its cone at the range's depth: every
// lit point is nearer than the range, so no further along the axis.
NdcBounds ConeBounds(const PointLightData& light, const Matrix4x4& viewProj) {
    // Corner 0 is the lamp. The base runs 1, 2, 4, 3 around the square, because its corners are
    // numbered by bits and 2 to 3 would be a diagonal.
    static const int kEdges[8][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4},
                                     {1, 2}, {2, 4}, {4, 3}, {3, 1}};
    const Vector3 d = glm::normalize(light.direction);
    // The helper axis must not be nearly parallel to d, or the cross product would vanish.
    const Vector3 u =
        glm::normalize(glm::cross(d, std::fabs(d.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0)));
    const Vector3 v = glm::cross(d, u);
    const float c = light.cosHalfAngle;
    // Range times the tangent of the half angle: cosine 0.6 and range 10 give 10 * 0.8 / 0.6,
    // about 13.3.
    const float half = light.range * std::sqrt(1 - c * c) / c;
    const Vector3 cap = light.position + d * light.range;
    Vector3 corners[5] = {light.position};
    for (int k = 0; k < 4; ++k) {
        corners[1 + k] = cap + u * (k & 1 ? half : -half) + v * (k & 2 ? half : -half);
    }
    return Project(corners, kEdges, viewProj);
}

bool IsNarrowSpot(const PointLightData& light) {
    return light.cosHalfAngle >= kNarrowestCos && light.cosHalfAngle <= 1 &&
           glm::dot(light.direction, light.direction) > 1e-8f;
}
}  // namespace

bool LampReaches(const PointLightData& light, const Vector3& centre, float radius) {
    const Vector3 v = centre - light.position;
    const float d2 = glm::dot(v, v);
    const float reach = radius + light.range;
    if (d2 >= reach * reach) return false;
    if (light.cosHalfAngle <= 0 || light.cosHalfAngle > 1 ||
        glm::dot(light.direction, light.direction) <= 1e-8f) {
        return true;
    }
    // Against the cone's side, or its tip when the sphere lies behind the lamp.
    const float c = light.cosHalfAngle;
    const float s = std::sqrt(1 - c * c);
    const float a = glm::dot(v, glm::normalize(light.direction));
    // Rounding can push d2 just below a * a, and the square root of a negative number would be
    // NaN.
    const float b = std::sqrt(std::max(d2 - a * a, 0.0f));
    if (a * c + b * s < 0) return d2 <= radius * radius;
    // The signed distance from the cone's side, negative inside. With c 0.6, s 0.8, a 3 and b 9 it
    // is 5.4 - 2.4 = 3, so a radius of 4 reaches the cone and 2 does not.
    return b * c - a * s <= radius;
}

bool LampScreenRect(const PointLightData& light, const Matrix4x4& viewProj, int width, int height,
                    int rect[4]) {
    NdcBounds b = SphereBounds(light.position, light.range, viewProj);
    if (b.any && IsNarrowSpot(light)) {
        const NdcBounds cone = ConeBounds(light, viewProj);
        b.x0 = std::max(b.x0, cone.x0);
        b.y0 = std::max(b.y0, cone.y0);
        b.x1 = std::min(b.x1, cone.x1);
        b.y1 = std::min(b.y1, cone.y1);
        b.any = cone.any;
    }
    if (!b.any) return false;
    auto pixel = [](float ndc, int size) {
        return std::clamp(static_cast<int>(std::floor((ndc * 0.5f + 0.5f) * size)), 0, size);
    };
    rect[0] = pixel(b.x0, width);
    rect[1] = pixel(b.y0, height);
    // The pixel holding the far edge counts too: in a width of 100, -0.5 to 0.5 gives pixels 25 to
    // 75, so 51. A box wholly past the right edge gives 100 - 100 = 0 and is rejected below.
    rect[2] = std::min(pixel(b.x1, width) + 1, width) - rect[0];
    rect[3] = std::min(pixel(b.y1, height) + 1, height) - rect[1];
    return rect[2] > 0 && rect[3] > 0;
}

}  // namespace sawari
