// Street furniture along a road: every kind a designer may name, and none of it on the road.
#include "game/world/StreetProps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/world/Road.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

TEST(StreetProps, EachKindIsBuiltAndAnUnknownOneIsRefused) {
    for (const char* kind : {"bench", "bin", "bicycle", "cart", "fence"}) {
        MeshBuilder out;
        EXPECT_TRUE(StreetProps::Append(out, kind, Matrix4x4(1))) << kind;
        EXPECT_FALSE(out.empty()) << kind;
    }
    MeshBuilder out;
    EXPECT_FALSE(StreetProps::Append(out, "benc", Matrix4x4(1)));
    EXPECT_TRUE(out.empty());
}

TEST(StreetProps, ThePropsStandOffTheRoadOnBothSidesAndLeaveItsCurveAlone) {
    TestWorld world;
    GameObject& street = world.Create("Street");
    for (int i = 0; i < 3; ++i) {
        world.Create("P", &street.transform()).transform().SetPosition({0, 0, i * 40.0f});
    }
    Road& road = street.AddComponent<Road>();
    road.width = 8;
    StreetProps& props = street.AddComponent<StreetProps>();
    props.props = "bench, bin";
    props.spacing = 10;
    props.offset = 5.5f;
    props.poleSpacing = 0;
    const std::vector<Vector3> before = road.Polyline();
    world.scene().Frame(1.0f / 60.0f);
    // The road's curve (which the ground, the map and the scripted player's routes read) is
    // its control points alone, with or without furniture.
    const std::vector<Vector3> after = road.Polyline();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], before[i]) << i;
    GameObject* found = world.scene().Find("Street props");
    ASSERT_NE(found, nullptr);
    Transform* furniture = &found->transform();
    const Mesh& mesh = *furniture->gameObject().GetComponent<MeshFilter>()->mesh;
    bool left = false, right = false;
    for (const Vector3& v : mesh.vertices()) {
        const Vector3 w = furniture->TransformPoint(v);
        EXPECT_GT(std::fabs(w.x), road.width * 0.5f) << "a prop on the road at z " << w.z;
        left |= w.x < 0;
        right |= w.x > 0;
    }
    EXPECT_TRUE(left && right);
    float last = 0;
    for (const Vector3& v : mesh.vertices()) last = std::max(last, furniture->TransformPoint(v).z);
    EXPECT_GT(last, 60) << "the furniture runs the road's length";
    // The collider of the road is the road's own; the props add none.
    EXPECT_EQ(furniture->gameObject().GetComponent<Collider>(), nullptr);
}

TEST(StreetProps, TheFurnitureEndsWhereItIsToldTo) {
    TestWorld world;
    GameObject& street = world.Create("Street");
    for (int i = 0; i < 3; ++i) {
        world.Create("P", &street.transform()).transform().SetPosition({0, 0, i * 40.0f});
    }
    street.AddComponent<Road>();
    StreetProps& props = street.AddComponent<StreetProps>();
    props.spacing = 5;
    props.poleSpacing = 10;
    props.stopAt = 30;
    world.scene().Frame(1.0f / 60.0f);
    GameObject* found = world.scene().Find("Street props");
    ASSERT_NE(found, nullptr);
    for (const Vector3& v : found->GetComponent<MeshFilter>()->mesh->vertices()) {
        EXPECT_LT(found->transform().TransformPoint(v).z, 32) << "past where it should end";
    }
}

// A lane leaving the street (into a plot's gateway) is kept clear on the street's pavement: a
// prop or a pole there reads as the vehicle to take and stands in a turning car's way.
TEST(StreetProps, NothingStandsWhereALaneLeavesTheStreet) {
    TestWorld world;
    GameObject& street = world.Create("Street");
    for (int i = 0; i < 3; ++i) {
        world.Create("P", &street.transform()).transform().SetPosition({0, 0, i * 40.0f});
    }
    street.AddComponent<Road>().width = 8;
    StreetProps& props = street.AddComponent<StreetProps>();
    props.props = "bicycle, bench";
    props.spacing = 2;
    props.offset = 5.5f;
    props.poleSpacing = 2;
    props.poleOffset = 6;
    GameObject& lane = world.Create("Lane");
    for (float x : {0.0f, -5.0f, -10.0f}) {
        world.Create("P", &lane.transform()).transform().SetPosition({x, 0, 40});
    }
    lane.AddComponent<Road>().width = 5;
    world.scene().Frame(1.0f / 60.0f);
    GameObject* found = world.scene().Find("Street props");
    ASSERT_NE(found, nullptr);
    bool beyond = false;
    for (const Vector3& v : found->GetComponent<MeshFilter>()->mesh->vertices()) {
        const Vector3 w = found->transform().TransformPoint(v);
        // Wires may pass overhead; nothing stands there.
        if (w.x < -4.0f && w.y < 3.0f) {
            EXPECT_GT(std::fabs(w.z - 40), 2.5f + 2.0f) << "a prop in the lane's mouth at " << w.z;
        }
        beyond |= w.x < -4.0f && std::fabs(w.z - 40) > 10;
    }
    EXPECT_TRUE(beyond) << "the rest of that pavement keeps its furniture";
}

}  // namespace
}  // namespace sawari::test
