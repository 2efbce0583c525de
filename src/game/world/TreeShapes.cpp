/*
 * Builds plants out of three shared unit meshes, stretched and turned into place and appended to
 * the caller's builders. Each plant is laid out in its own space, foot at the origin and y up, and
 * `place` carries it into the space of the mesh. Random numbers come from the look's seed alone,
 * so the same look gives the same plant.
 */
#include "game/world/TreeShapes.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/world/ColorMath.h"
#include "game/world/SeededDraw.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace sawari {

namespace {
// Shared unit shapes: built once, appended many times.
const Mesh& Trunk() {
    // Made on first use and kept for the rest of the run, so the returned reference stays valid.
    // With a radius of 0.5, a scale in x and z reads as a diameter.
    static const std::shared_ptr<Mesh> m = Meshes::Cylinder(0.5f, 1, 5);
    return *m;
}
const Mesh& Cluster() {
    static const std::shared_ptr<Mesh> m = Meshes::Sphere(1, 6, 3);
    return *m;
}
const Mesh& Frond() {
    static const std::shared_ptr<Mesh> m = Meshes::Box({1, 1, 1});
    return *m;
}

// The uv scale that gives a cluster of radius `r` (m) one picture every `repeat` metres: around
// the sphere's girth in u, pole to pole in v.
Vector2 ClusterUv(float r, float repeat) {
    // The floor keeps a repeat of 0 from dividing by zero. A cluster of 1.5 m radius with a 1.5 m
    // repeat gets about 6.28 pictures around and 3.14 from pole to pole.
    const float k = std::max(repeat, 0.05f);
    return {2 * 3.14159f * r / k, 3.14159f * r / k};
}

Color Tint(const Color& c, float f) {
    Color out = Shade(c, f);
    out.a = 1;
    return out;
}
}  // namespace

void AppendBroadleaf(PlantBuilders out, const Matrix4x4& place, const PlantLook& look) {
    SeededDraw d{look.seed * 2246822519u + 7};
    const float tall = look.tall;
    const float girth = 0.16f + 0.035f * tall;
    const float crownAt = tall * 0.72f;
    out.wood.Append(
        Trunk(),
        place * TRS({0, crownAt * 0.5f, 0}, Quat::identity, {girth * 2, crownAt, girth * 2}),
        look.trunk);
    // A limb leaning out from the trunk into the crown.
    for (int i = 0; i < 1; ++i) {
        const float yaw = d.Range(0, 360), lean = d.Range(28, 45);
        const float length = tall * 0.35f;
        // Leaned first, then turned about y. The limb is moved out by half its length along its
        // own axis, so its lower end stays on the trunk.
        const Quaternion q = Quat::Euler({0, yaw, 0}) * Quat::Euler({lean, 0, 0});
        const Vector3 base(0, crownAt * 0.8f, 0);
        out.wood.Append(Trunk(),
                        place * TRS(base + q * Vector3(0, length * 0.5f, 0), q,
                                    {girth * 1.1f, length, girth * 1.1f}),
                        look.trunk);
    }
    // Leaf clusters around the crown: the lower and inner ones darker, as the crown shades them.
    const float spread = 0.9f + tall * 0.16f;
    const int clusters = 2;
    for (int i = 0; i < clusters; ++i) {
        const float a = d.Range(0, 6.2832f);
        // The first cluster sits over the trunk and is the larger one. For a 6 m tree, spread is
        // 1.86 and crownAt 4.32, so this cluster has a radius of 2.05 around 5.34 m and tops out
        // near 6.98 m, higher than `tall`.
        const float out_ = i == 0 ? 0 : d.Range(0.45f, 1.0f) * spread;
        const float y = crownAt + (i == 0 ? spread * 0.55f : d.Range(-0.15f, 0.6f) * spread);
        const float r = (i == 0 ? 1.1f : d.Range(0.65f, 0.9f)) * spread;
        // Light follows height: before the jitter the first cluster gets about 0.93, and one at
        // the lowest offset 0.74.
        const float light =
            0.78f + 0.32f * (y - crownAt) / (spread * 1.2f) + d.Range(-0.06f, 0.06f);
        out.leaves.Append(Cluster(),
                          place * TRS({std::cos(a) * out_, y, std::sin(a) * out_},
                                      Quat::Euler({0, d.Range(0, 360), 0}), {r, r * 0.8f, r}),
                          Tint(look.leaf, light), ClusterUv(r, look.leafRepeat));
    }
}

void AppendPalm(PlantBuilders out, const Matrix4x4& place, const PlantLook& look) {
    SeededDraw d{look.seed * 2246822519u + 11};
    const float tall = look.tall;
    // The trunk bends a little more with each segment.
    const int segments = 4;
    Vector3 at(0, 0, 0);
    const float yaw = d.Range(0, 360);
    const float bend = d.Range(3, 7);
    Quaternion q = Quat::Euler({0, yaw, 0});
    for (int i = 0; i < segments; ++i) {
        // The turns add up: with a bend of 5 the segments lean 5, 10, 15 and 20 degrees. `at`
        // follows the upper end and finishes at the crown, where fronds and coconuts start.
        q = q * Quat::Euler({bend, 0, 0});
        const float length = tall / segments;
        const Vector3 up = q * Vector3(0, length, 0);
        const float w = 0.36f - 0.03f * static_cast<float>(i);
        // Drawn 5% longer than the step, so neighbouring segments overlap where the trunk bends.
        out.wood.Append(Trunk(), place * TRS(at + up * 0.5f, q, {w, length * 1.05f, w}),
                        Tint(look.trunk, 0.9f + 0.04f * static_cast<float>(i % 2) * 2));
        at += up;
    }
    // Fronds: two drooping blades each, out from the crown all round.
    const int fronds = 8;
    for (int i = 0; i < fronds; ++i) {
        const float a = 360.0f * static_cast<float>(i) / fronds + d.Range(-12, 12);
        const float length = tall * d.Range(0.36f, 0.46f);
        const Quaternion around = Quat::Euler({0, a, 0});
        const float rise = d.Range(-25, 5);
        Vector3 from = at;
        const float half = length * 0.5f;
        for (int k = 0; k < 2; ++k) {
            // Counted from upright: the inner blade lies at 45 to 75 degrees, the outer one 35
            // further, at 80 to 110. Past 90 it points below level, which makes the droop.
            const Quaternion blade =
                around * Quat::Euler({rise + 35.0f * static_cast<float>(k) + 70, 0, 0});
            const Vector3 along = blade * Vector3(0, half, 0);
            const float width = k == 0 ? 0.75f : 0.55f;
            // A blade's picture runs along it: leaflets across its width.
            out.leaves.Append(Frond(),
                              place * TRS(from + along * 0.5f, blade, {width, half, 0.05f}),
                              Tint(look.leaf, (k == 0 ? 1.05f : 0.88f) + d.Range(-0.08f, 0.08f)),
                              {width / look.leafRepeat, half / look.leafRepeat});
            from += along;
        }
    }
    // Coconuts under the fronds.
    for (int i = 0; i < 3; ++i) {
        const float a = 2.1f * static_cast<float>(i) + d.Next();
        // The unit box again, but in the wood builder, which keeps the leaf picture off the nuts.
        // Steps of 2.1 radians, about 120 degrees, spread the three around the trunk.
        out.wood.Append(Frond(),
                        place * TRS(at + Vector3(std::cos(a) * 0.25f, -0.25f, std::sin(a) * 0.25f),
                                    Quat::identity, {0.17f, 0.19f, 0.17f}),
                        Color(0.32f, 0.3f, 0.12f, 1));
    }
}

void AppendBush(PlantBuilders out, const Matrix4x4& place, const PlantLook& look) {
    SeededDraw d{look.seed * 2246822519u + 13};
    const float size = look.tall;
    const int clumps = 2;
    for (int i = 0; i < clumps; ++i) {
        const float a = d.Range(0, 6.2832f), off = i == 0 ? 0 : size * 0.4f;
        const float r = size * d.Range(0.45f, 0.6f);
        // Sunk a little into the ground: with r = 0.5 the centre is at 0.275 m and the half height
        // 0.375 m, so the clump reaches 0.1 m below its foot and hides small gaps on a slope.
        out.leaves.Append(Cluster(),
                          place * TRS({std::cos(a) * off, r * 0.55f, std::sin(a) * off},
                                      Quat::identity, {r, r * 0.75f, r}),
                          Tint(look.leaf, d.Range(0.8f, 1.05f)), ClusterUv(r, look.leafRepeat));
    }
}

}  // namespace sawari
