// The building box with walls in whole bays and storeys.
#include "platform/render/FacadeMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Mesh.h"

namespace sawari {
namespace {

TEST(FacadeMesh, EachWallTakesWholeBaysAndStoreysAndFacesOut) {
    const struct {
        Vector3 size;
        float bay, storey;
        float bays[4];  // walls facing -z, +x, +z, -x
        float storeys;
    } cases[] = {
        {{8, 5, 7}, 2.7f, 2.5f, {3, 3, 3, 3}, 2},
        {{12, 7.4f, 4}, 3, 2.5f, {4, 1, 4, 1}, 3},
        // A wall narrower than one bay still shows one whole window, not a sliver.
        {{1, 1, 1}, 3, 2.5f, {1, 1, 1, 1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y << " x " << c.size.z);
        auto mesh = Meshes::Facade(c.size, c.bay, c.storey);
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& uv = mesh->uv();
        ASSERT_EQ(v.size(), 24u);
        for (int wall = 0; wall < 4; ++wall) {
            float maxU = 0, maxV = 0, topV = 1e9f;
            for (int k = 0; k < 4; ++k) {
                const int i = wall * 4 + k;
                maxU = std::max(maxU, uv[i].x);
                maxV = std::max(maxV, uv[i].y);
                // v counts down from the eaves.
                if (v[i].y > 0) topV = std::min(topV, uv[i].y);
            }
            EXPECT_FLOAT_EQ(maxU, c.bays[wall]) << "wall " << wall;
            EXPECT_FLOAT_EQ(maxV, c.storeys) << "wall " << wall;
            EXPECT_FLOAT_EQ(topV, 0) << "wall " << wall;
        }
        const auto& tri = mesh->triangles();
        for (size_t t = 0; t + 2 < tri.size(); t += 3) {
            const Vector3 face = glm::cross(v[tri[t + 1]] - v[tri[t]], v[tri[t + 2]] - v[tri[t]]);
            EXPECT_GT(glm::dot(face, n[tri[t]]), 0) << "triangle " << t / 3 << " faces in";
            // Every face lies on the box's surface, on the side its normal says.
            const Vector3 centre = (v[tri[t]] + v[tri[t + 1]] + v[tri[t + 2]]) / 3.0f;
            EXPECT_NEAR(glm::dot(centre, n[tri[t]]), glm::dot(glm::abs(n[tri[t]]), c.size) / 2,
                        1e-4f);
        }
    }
}

}  // namespace
}  // namespace sawari
