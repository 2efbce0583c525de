/*
 * Checks the built-in shapes and the bookkeeping of Mesh itself. The shapes are measured from
 * outside, by bounds, by enclosed volume and by comparing each triangle's winding with its
 * normals. The other tests change a mesh's channels and watch the normals, the version and
 * IsValid, which is the gate for indices and channel sizes that do not fit the points.
 */
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace sawari {
namespace {

// Signed volume by the divergence theorem: positive only when every face fronts outward and
// the surface is closed.
float Volume(const Mesh& m) {
    const auto& v = m.vertices();
    const auto& t = m.triangles();
    // Summed in double so that thousands of small terms do not pile up float rounding.
    double vol = 0;
    // Each triangle forms a tetrahedron with the origin, whose signed volume is a · (b × c) / 6;
    // the division by 6 is done once, after the sum.
    for (size_t i = 0; i < t.size(); i += 3)
        vol += Vec3::Dot(v[t[i]], Vec3::Cross(v[t[i + 1]], v[t[i + 2]]));
    return float(vol / 6.0);
}

struct ShapeCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    // Half sizes, as the bounds keep them: the 2 × 3 × 4 box has extents 1, 1.5, 2.
    Vector3 extents;
    float volume;     // 0 for open shapes
    float tolerance;  // relative, for the tessellated volume
};

TEST(Mesh, BuiltInShapesAreClosedOutwardAndSized) {
    const float pi = Mathf::PI;
    const ShapeCase cases[] = {
        // exact: six quads
        {"box",
         [] {
             return Meshes::Box({2, 3, 4});
         },
         {1, 1.5f, 2},
         24,
         1e-5f},
        // 64 × 32 facets lose a little volume to the chords
        {"sphere", [] { return Meshes::Sphere(1, 64, 32); }, {1, 1, 1}, 4.0f / 3 * pi, 0.01f},
        // cylinder of 1 m plus two hemispheres
        {"capsule",
         [] { return Meshes::Capsule(0.5f, 2, 64, 16); },
         {0.5f, 1, 0.5f},
         pi * 0.25f * 1 + 4.0f / 3 * pi * 0.125f,
         0.01f},
        {"cylinder", [] { return Meshes::Cylinder(1, 2, 64); }, {1, 1, 1}, 2 * pi, 0.01f},
        // open, flat: no volume
        {"plane", [] { return Meshes::Plane(4, 6); }, {2, 0, 3}, 0, 1e-5f},
        {"grid", [] { return Meshes::Grid(3, 2, 0.5f); }, {0.75f, 0, 0.5f}, 0, 1e-5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = c.make();
        // Has to hold before Volume and the loop below, which use the indices without checking
        // them.
        ASSERT_TRUE(m->IsValid());
        EXPECT_EQ(m->normals().size(), m->vertices().size());
        EXPECT_EQ(m->uv().size(), m->vertices().size());
        EXPECT_NEAR(m->bounds().extents.x, c.extents.x, 1e-4f);
        EXPECT_NEAR(m->bounds().extents.y, c.extents.y, 1e-4f);
        EXPECT_NEAR(m->bounds().extents.z, c.extents.z, 1e-4f);
        EXPECT_NEAR(Vec3::Magnitude(m->bounds().center), 0, 1e-4f);
        // The relative part allows the sphere about 4.19 × 0.01 = 0.042; the fixed 1e-5 keeps a
        // little room for the flat shapes, whose volume of 0 would otherwise leave none.
        EXPECT_NEAR(Volume(*m), c.volume, c.volume * c.tolerance + 1e-5f);
        // Each triangle's front side agrees with the normals of its corners.
        const auto& v = m->vertices();
        const auto& t = m->triangles();
        // The volume is one sum and says nothing of a flat shape's facing, so the winding is also
        // checked triangle by triangle.
        for (size_t i = 0; i < t.size(); i += 3) {
            const Vector3 face = Vec3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            const Vector3 n = m->normals()[t[i]] + m->normals()[t[i + 1]] + m->normals()[t[i + 2]];
            ASSERT_GT(Vec3::Dot(face, n), 0) << "triangle " << i / 3;
        }
    }
}

TEST(Mesh, PlaneFacesUpAndNormalsRecalculateToUp) {
    auto m = Meshes::Plane(2, 2);
    // The plane's own normals are dropped first, so that those checked below come from the
    // triangles' winding.
    m->SetNormals({});
    m->RecalculateNormals();
    for (const Vector3& n : m->normals()) EXPECT_NEAR(n.y, 1, 1e-6f);
}

TEST(Mesh, ClearEmptiesEveryChannelAndBumpsVersion) {
    auto m = Meshes::Box();
    // Colours and tangents are filled by hand so that Clear has something to empty in them too.
    m->SetColors(std::vector<Color>(m->vertices().size(), Color::Black()));
    m->SetTangents(std::vector<Vector4>(m->vertices().size(), Vector4(1, 0, 0, 1)));
    const uint64_t before = m->version();
    m->Clear();
    EXPECT_GT(m->version(), before);
    EXPECT_TRUE(m->vertices().empty() && m->normals().empty() && m->tangents().empty() &&
                m->colors().empty() && m->uv().empty() && m->triangles().empty());
    EXPECT_EQ(m->bounds().extents, Vector3(0));
    // A mesh with no points and no triangles counts as valid, so clearing one does not spoil it.
    EXPECT_TRUE(m->IsValid());
}

TEST(Mesh, InvalidWhenIndicesOrChannelsDoNotMatch) {
    struct Case {
        const char* what;
        std::function<void(Mesh&)> spoil;
    } cases[] = {
        {"index past the end",
         [](Mesh& m) {
             // Three points allow indices 0 to 2, so 3 is the first one past the end.
             m.SetTriangles({0, 1, 3});
         }},
        {"negative index",
         [](Mesh& m) {
             m.SetTriangles({0, 1, -1});
         }},
        {"partial triangle",
         [](Mesh& m) {
             m.SetTriangles({0, 1});
         }},
        {"short colours", [](Mesh& m) { m.SetColors({Color::White()}); }},
        {"short uv",
         [](Mesh& m) {
             // Two entries for three points. A channel may be left out, as the unspoilt mesh
             // shows, but once given it needs one entry per point.
             m.SetUV({{0, 0}, {1, 0}});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh m;
        m.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
        m.SetTriangles({0, 1, 2});
        // The mesh is valid until spoilt, so the one change made by the case is what turns IsValid
        // false.
        ASSERT_TRUE(m.IsValid());
        c.spoil(m);
        EXPECT_FALSE(m.IsValid());
    }
}

}  // namespace
}  // namespace sawari
