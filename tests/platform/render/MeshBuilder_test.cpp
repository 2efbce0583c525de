/*
 * Appends pieces to a MeshBuilder, builds them into one mesh, and compares it with the source box
 * point by point. Pieces come out in append order, so the second piece's points start at index n,
 * the box's own vertex count. Build also empties the builder, which lets a test go on with the
 * same one for a fresh mesh.
 */
#include "platform/render/MeshBuilder.h"

#include <gtest/gtest.h>

namespace sawari {
namespace {

// Each triangle's winding agrees with its points' normals: front faces stay front faces.
void ExpectFacesOutward(const Mesh& m) {
    const auto& v = m.vertices();
    const auto& n = m.normals();
    const auto& t = m.triangles();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        const Vector3 face = glm::cross(b - a, c - a);
        // A triangle with next to no area has no dependable direction, so it is skipped rather
        // than judged.
        if (glm::length(face) < 1e-6f) continue;
        // Only the sign of the dot product matters, so the sum serves as the mean without dividing
        // by three.
        const Vector3 mean = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
        EXPECT_GT(glm::dot(face, mean), 0) << "triangle " << i / 3;
    }
}

TEST(MeshBuilder, PlacedPiecesKeepTheirShapeColourAndWindingMirroredOrNot) {
    const auto box = Meshes::Box({1, 2, 1});
    ExpectFacesOutward(*box);  // the rule the builder must keep
    struct Case {
        const char* what;
        Matrix4x4 place;
    };
    // The mirrored case scales by -1 × 1 × 1, a negative determinant, which reverses the way each
    // triangle's corners run. Its winding has to be turned back for the front faces to stay
    // outside.
    const Case cases[] = {
        {"moved and turned", TRS({5, 0, -3}, Quat::Euler(0, 90, 0), {1, 1, 1})},
        {"stretched", TRS({0, 1, 0}, Quat::identity, {1, 3, 1})},
        {"mirrored", TRS({0, 0, 0}, Quat::identity, {-1, 1, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshBuilder builder;
        builder.Append(*box, c.place, {1, 0, 0, 1});
        builder.Append(*box, TRS({0, 10, 0}, Quat::identity, {1, 1, 1}), {0, 1, 0, 1});
        std::shared_ptr<Mesh> m = builder.Build();
        EXPECT_TRUE(builder.empty()) << "starts again after building";
        const size_t n = box->vertices().size();
        // Stops the test on a wrong size, because the loop below indexes up to n + i.
        ASSERT_EQ(m->vertices().size(), 2 * n);
        ASSERT_EQ(m->triangles().size(), 2 * box->triangles().size());
        for (size_t i = 0; i < n; ++i) {
            const Vector3 want = Vector3(c.place * Vector4(box->vertices()[i], 1));
            EXPECT_LT(glm::length(m->vertices()[i] - want), 1e-4f);
            // Under the stretched case a normal along y put through the matrix alone would come
            // out 3 long, so the length is checked for each point.
            EXPECT_NEAR(glm::length(m->normals()[i]), 1, 1e-4f);
            EXPECT_EQ(m->colors()[i], Color(1, 0, 0, 1));
            EXPECT_EQ(m->colors()[n + i], Color(0, 1, 0, 1));
        }
        // The second piece's triangles point at its own points.
        EXPECT_GE(m->triangles()[box->triangles().size()], static_cast<int>(n));
        ExpectFacesOutward(*m);
    }
}

TEST(MeshBuilder, KeepsThePiecesUvScaledOnlyWhenEveryPieceHasThem) {
    const auto box = Meshes::Box({1, 1, 1});
    auto bare = std::make_shared<Mesh>();
    bare->SetVertices(box->vertices());
    bare->SetTriangles(box->triangles());
    {
        MeshBuilder builder;
        builder.Append(*box, Matrix4x4(1), {1, 1, 1, 1});
        builder.Append(*box, Matrix4x4(1), {1, 1, 1, 1}, {3, 2});
        std::shared_ptr<Mesh> m = builder.Build();
        const size_t n = box->vertices().size();
        ASSERT_EQ(m->uv().size(), 2 * n);
        for (size_t i = 0; i < n; ++i) {
            EXPECT_EQ(m->uv()[i], box->uv()[i]);
            EXPECT_EQ(m->uv()[n + i], box->uv()[i] * Vector2(3, 2)) << "a repeated picture";
        }
    }
    // Both orders are tried because a missing uv has to be noticed whether uv were already
    // gathered or come later.
    for (bool bareFirst : {true, false}) {
        SCOPED_TRACE(bareFirst ? "the bare piece first" : "the bare piece last");
        MeshBuilder builder;
        builder.Append(bareFirst ? *bare : *box, Matrix4x4(1), {1, 1, 1, 1});
        builder.Append(bareFirst ? *box : *bare, Matrix4x4(1), {1, 1, 1, 1});
        EXPECT_TRUE(builder.Build()->uv().empty()) << "no uv that would not match the points";
        // The dropped uv belong to the finished build only: the same builder, now given just a
        // piece with uv, yields them again.
        builder.Append(*box, Matrix4x4(1), {1, 1, 1, 1});
        EXPECT_EQ(builder.Build()->uv().size(), box->vertices().size()) << "starts again";
    }
}

}  // namespace
}  // namespace sawari
