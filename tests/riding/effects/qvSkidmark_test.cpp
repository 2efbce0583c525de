#include "riding/effects/qvSkidmark.h"

#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/physics/PhysicMaterial.h"
#include "riding/common/qvGroundData.h"
#include "riding/effects/qvSkidmarkManager.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// A skid mark template as the scene would make one: mesh filter plus the mark component.
GameObject& MarkTemplate(Scene& scene) {
    GameObject& g = scene.CreateObject("Skidmarks");
    g.AddComponent<MeshFilter>();
    g.AddComponent<qvSkidmark>();
    return g;
}

qvSkidmark& Spawn(test::TestWorld& world) {
    return *MarkTemplate(world.scene()).GetComponent<qvSkidmark>();
}

constexpr Vector3 kUp{0, 1, 0};

TEST(qvSkidmark, IntensityIsCappedAndNegativeAddsNothing) {
    struct Case {
        float intensity;
        int result;    // mark index returned
        float stored;  // intensity kept
    } cases[] = {
        {1.7f, 0, 1.0f},    // above 1 becomes 1
        {0.4f, 0, 0.4f},    // kept
        {0.0f, 0, 0.0f},    // zero still adds
        {-0.1f, -1, 0.0f},  // nothing added
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intensity);
        test::TestWorld world;
        auto& mark = Spawn(world);
        EXPECT_EQ(mark.AddSkidMark({0, 0, 0}, kUp, c.intensity, -1), c.result);
        EXPECT_EQ(mark.numMarks, c.result + 1);
        EXPECT_EQ(mark.skidmarks[0].intensity, c.stored);
    }
}

TEST(qvSkidmark, SpacingAgainstThePreviousPoint) {
    struct Case {
        const char* what;
        float gap;  // m along the ground from the previous point (mark 1)
        bool added;
    } cases[] = {
        {"0.2 m: 0.04 + lift² < 0.05", 0.2f, false},
        {"0.25 m: added", 0.25f, true},
        {"on top of it", 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld world;
        auto& mark = Spawn(world);
        mark.AddSkidMark({0, 0, -1}, kUp, 1, -1);                 // mark 0
        const int prev = mark.AddSkidMark({0, 0, 0}, kUp, 1, 0);  // mark 1
        ASSERT_EQ(prev, 1);
        const int got = mark.AddSkidMark({0, 0, c.gap}, kUp, 1, prev);
        EXPECT_EQ(got, c.added ? 2 : prev);
        EXPECT_EQ(mark.numMarks, c.added ? 3 : 2);
    }
    // Mark 0 is never tested: a point right beside it is added.
    test::TestWorld world;
    auto& mark = Spawn(world);
    mark.AddSkidMark({0, 0, 0}, kUp, 1, -1);
    EXPECT_EQ(mark.AddSkidMark({0, 0, 0.01f}, kUp, 1, 0), 1);
}

TEST(qvSkidmark, StripMeshHasOneQuadPerPairAndAZeroLengthFirstQuad) {
    test::TestWorld world;
    auto& mark = Spawn(world);
    mark.markWidth = 0.4f;
    int last = -1;
    const float intensity[] = {0.2f, 0.5f, 0.8f};
    for (int i = 0; i < 3; ++i) last = mark.AddSkidMark({0, 0, float(i)}, kUp, intensity[i], last);
    world.Step();  // rebuilt after all updates
    const Mesh& m = *mark.mesh;
    ASSERT_EQ(m.vertices().size(), 8u);
    ASSERT_EQ(m.triangles().size(), 12u);
    ASSERT_TRUE(m.IsValid());
    // Moving along +Z with the normal up, the side is cross(+Z, +Y) = -X: the left edge.
    const float y = 0.02f;
    const Vector3 expected[8] = {
        {-0.2f, y, 1}, {0.2f, y, 1}, {-0.2f, y, 1}, {0.2f, y, 1},  // first quad: no length
        {-0.2f, y, 1}, {0.2f, y, 1}, {-0.2f, y, 2}, {0.2f, y, 2},
    };
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(Vec3::Distance(m.vertices()[i], expected[i]), 0, 1e-6f) << i;
        EXPECT_EQ(m.normals()[i], kUp);
        EXPECT_EQ(m.tangents()[i], Vector4(-1, 0, 0, 1));
    }
    const float alpha[8] = {0.2f, 0.2f, 0.5f, 0.5f, 0.5f, 0.5f, 0.8f, 0.8f};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(m.colors()[i], Color(0, 0, 0, alpha[i])) << i;
    EXPECT_EQ(m.uv()[5], Vector2(1, 0));
    EXPECT_EQ(m.uv()[6], Vector2(0, 1));
    const std::vector<int> secondQuad{4, 6, 5, 6, 7, 5};
    EXPECT_EQ(std::vector<int>(m.triangles().begin() + 6, m.triangles().end()), secondQuad);
    // The visible quad faces up.
    const auto& v = m.vertices();
    EXPECT_GT(Vec3::Cross(v[6] - v[4], v[5] - v[4]).y, 0);
}

TEST(qvSkidmark, RingWrapsAtItsSizeAndDropsQuadsWhosePredecessorIsGone) {
    test::TestWorld world;
    auto& mark = Spawn(world);
    int last = -1;
    for (int i = 0; i < 1024; ++i) last = mark.AddSkidMark({0, 0, float(i)}, kUp, 1, last);
    world.Step();
    // Marks 1..1023 chain to 0..1022; the quad back to mark 0 is gone (0 > 1024 - 1024 fails).
    EXPECT_EQ(mark.mesh->vertices().size(), 4u * 1022);
    // The 1025th addition overwrites section 0 and pushes out the quad back to mark 1.
    EXPECT_EQ(mark.AddSkidMark({0, 0, 1024}, kUp, 1, last), 1024);
    EXPECT_EQ(mark.skidmarks[0].pos, Vector3(0, 0.02f, 1024));
    EXPECT_EQ(mark.skidmarks[0].lastIndex, 1023);
    world.Step();
    EXPECT_EQ(mark.mesh->vertices().size(), 4u * 1022);
}

TEST(qvSkidmark, RebuildsOncePerFrameOnlyWhenSomethingWasAdded) {
    test::TestWorld world;
    GameObject& g = MarkTemplate(world.scene());
    g.transform().SetPosition({3, 4, 5});
    auto& mark = *g.GetComponent<qvSkidmark>();
    world.Step();
    EXPECT_EQ(g.transform().position(), Vec3::zero);  // world-space vertices need the origin
    const uint64_t quiet = mark.mesh->version();
    world.Step(3);
    EXPECT_EQ(mark.mesh->version(), quiet);
    mark.AddSkidMark({0, 0, 0}, kUp, 1, -1);
    mark.AddSkidMark({0, 0, 1}, kUp, 1, 0);
    EXPECT_EQ(mark.mesh->version(), quiet);  // not before the frame's end
    world.Step();
    const uint64_t rebuilt = mark.mesh->version();
    EXPECT_GT(rebuilt, quiet);
    world.Step();
    EXPECT_EQ(mark.mesh->version(), rebuilt);
}

TEST(qvSkidmark, RingKeepsTheSizeItWasMadeWith) {
    struct Case {
        const char* what;
        int madeWith, setLater;
        size_t ring;
        size_t quads;  // of ten marks 1 m apart: those whose predecessor is still in the ring
    } cases[] = {
        {"no room: one section, never a quad", 0, 0, 1, 0},
        {"raised after creation: still four", 4, 8, 4, 2},
        {"lowered after creation: still four", 4, 2, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld world;
        qvSkidmark* mark = nullptr;
        {
            Scene::BuildScope build(world.scene());
            GameObject& g = MarkTemplate(world.scene());
            mark = g.GetComponent<qvSkidmark>();
            mark->maxMarks = c.madeWith;
        }
        mark->maxMarks = c.setLater;
        ASSERT_EQ(mark->skidmarks.size(), c.ring);
        int last = -1;
        for (int i = 0; i < 10; ++i) last = mark->AddSkidMark({0, 0, float(i)}, kUp, 1, last);
        EXPECT_EQ(last, 9);
        EXPECT_EQ(mark->skidmarks[9 % c.ring].pos, Vector3(0, 0.02f, 9));
        world.Step();
        EXPECT_EQ(mark->mesh->vertices().size(), 4 * c.quads);
    }
}

TEST(qvSkidmark, NegativeIndicesOtherThanMinusOneStartAStrip) {
    test::TestWorld world;
    auto& mark = Spawn(world);
    EXPECT_EQ(mark.AddSkidMark({0, 0, 0}, kUp, 1, -7), 0);
    EXPECT_EQ(mark.skidmarks[0].lastIndex, -1);
}

struct ManagerWorld : test::TestWorld {
    qvSkidmarkManager& manager = Spawn<qvSkidmarkManager>("WheelSkids");
    ManagerWorld() {
        manager.AddGround(MarkTemplate, "Asphalt");
        manager.AddGround(MarkTemplate, "Grass");
    }
    qvSkidmark& mark(int ground) { return *manager.skidmarks.at(size_t(ground)); }
};

TEST(qvSkidmarkManager, BuildsOneNamedMarkPerGroundAtTheOrigin) {
    ManagerWorld w;
    ASSERT_EQ(w.manager.skidmarks.size(), 2u);
    EXPECT_EQ(w.mark(0).name(), "Skidmarks_Asphalt");
    EXPECT_EQ(w.mark(1).name(), "Skidmarks_Grass");
    EXPECT_EQ(w.mark(1).transform().parent(), &w.manager.transform());
    EXPECT_EQ(w.manager.skidmarksIndexes, (std::vector<int>{0, 0}));
    // A manager away from the origin still gets its marks at the origin.
    auto& away = w.Spawn<qvSkidmarkManager>("Away");
    away.transform().SetPosition({5, 0, 0});
    away.AddGround(MarkTemplate, "Sand");
    EXPECT_EQ(away.skidmarks[0]->transform().position(), Vec3::zero);
    EXPECT_EQ(away.skidmarks[0]->transform().localPosition(), Vector3(-5, 0, 0));
}

TEST(qvSkidmarkManager, InitializeBuildsOneMarkPerGroundEntry) {
    test::TestWorld world;
    auto& manager = world.Spawn<qvSkidmarkManager>("WheelSkids");
    qvGroundData grounds;
    grounds.groundFrictions.resize(3);
    grounds.groundFrictions[0].physicsMaterial = std::make_shared<PhysicMaterial>("Asphalt");
    grounds.groundFrictions[1].physicsMaterial = std::make_shared<PhysicMaterial>("Grass");
    for (auto& g : grounds.groundFrictions) g.skidmark = MarkTemplate;
    manager.Initialize(grounds);
    manager.Initialize(grounds);  // a second set-up replaces the first
    world.Step();
    ASSERT_EQ(manager.skidmarks.size(), 3u);
    EXPECT_EQ(manager.skidmarks[0]->name(), "Skidmarks_Asphalt");
    EXPECT_EQ(manager.skidmarks[1]->name(), "Skidmarks_Grass");
    EXPECT_EQ(manager.skidmarks[2]->name(), "Skidmarks_None");  // no material
    EXPECT_EQ(manager.skidmarksIndexes, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(world.scene().FindObjectsOfType<qvSkidmark>().size(), 3u);
}

TEST(qvSkidmarkManager, GroundChangeDropsOneCallAndWidthReachesTheMark) {
    ManagerWorld w;
    // On asphalt (ground 0, the initial one) marks go straight in.
    int last = w.manager.AddSkidMark({0, 0, 0}, kUp, 1, -1, 0, 0.3f);
    EXPECT_EQ(last, 0);
    EXPECT_EQ(w.mark(0).markWidth, 0.3f);
    last = w.manager.AddSkidMark({0, 0, 1}, kUp, 1, last, 0, 0.3f);
    EXPECT_EQ(last, 1);
    // Onto grass: the first call adds nothing anywhere.
    last = w.manager.AddSkidMark({0, 0, 2}, kUp, 1, last, 1, 0.3f);
    EXPECT_EQ(last, -1);
    EXPECT_EQ(w.mark(1).numMarks, 0);
    EXPECT_EQ(w.mark(0).numMarks, 2);
    // The next call starts a new strip on the grass mark; the overload without width keeps it.
    w.mark(1).markWidth = 0.5f;
    last = w.manager.AddSkidMark({0, 0, 3}, kUp, 1, last, 1);
    EXPECT_EQ(last, 0);
    EXPECT_EQ(w.mark(1).skidmarks[0].lastIndex, -1);
    EXPECT_EQ(w.mark(1).markWidth, 0.5f);
    EXPECT_EQ(w.manager.skidmarksIndexes, (std::vector<int>{1, 0}));
}

TEST(qvSkidmarkManager, UnknownGroundOrBrokenTemplateAddsNothing) {
    ManagerWorld w;
    w.manager.AddGround([](Scene& s) -> GameObject& { return s.CreateObject("Empty"); }, "Mud");
    for (int ground : {5, 2}) {
        SCOPED_TRACE(ground);
        w.manager.AddSkidMark({0, 0, 0}, kUp, 1, -1, ground);  // the change of ground
        EXPECT_EQ(w.manager.AddSkidMark({0, 0, 0}, kUp, 1, -1, ground), -1);
    }
    EXPECT_TRUE(w.Logged("qvSkidmarkManager 'WheelSkids': no skid mark for ground 5"));
}

}  // namespace
}  // namespace sawari
