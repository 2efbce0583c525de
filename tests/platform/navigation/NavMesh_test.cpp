/*
 * Checks NavMesh against real colliders: most tests build the walled yard of NavFixture.h in a
 * fresh TestWorld, cut a mesh from its scene and ask it for paths, reachability and nearest
 * points. Where a place must be unreachable, a test often first shows that the place is on the
 * mesh, so that a missing surface can't pass for a closed way. The bake test adds a round trip
 * through a temporary folder. The suites after it build small worlds of their own, one for each
 * case, to vary colliders or settings and to see builds refused with a log line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "NavFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace sawari::test {
namespace {

// The mesh stands up to a cell height over the ground and its detail may stray a cell more.
constexpr float kHeightSlack = 0.45f;

// Each test gets its own yard and its own mesh, built with the default settings, so a test may
// change the world without touching the next one.
class NavMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildYard(world.scene());
        nav = NavMesh::Build(world.scene());
        // A fatal failure in SetUp keeps the test body from running, so the bodies use nav without
        // checking it.
        ASSERT_NE(nav, nullptr);
    }

    // Where a straight leg from a to b crosses the wall's line x = 0, if it does.
    static bool CrossesWallLine(const Vector3& a, const Vector3& b, float& z) {
        // x = 0 counts as the east side, so a corner lying exactly on the line gives one crossing
        // and not two. Once the sides differ the two x differ as well, so the division below never
        // has a zero divisor.
        if ((a.x < 0) == (b.x < 0) || a.x == b.x) return false;
        // The fraction of the leg walked when x reaches 0: from x = −3 to x = 3 it is 3 / 6 = 0.5,
        // so z is the middle of the two ends. It works in both directions, as the signs cancel.
        const float t = -a.x / (b.x - a.x);
        z = a.z + t * (b.z - a.z);
        return true;
    }

    // Declared before nav, so it is destroyed after it: the scene outlives the mesh cut from it.
    TestWorld world;
    std::unique_ptr<NavMesh> nav;
    // The output buffer for FindPath, kept here so that tests can hand it over with old content in
    // it.
    std::vector<Vector3> corners;
};

TEST_F(NavMeshTest, PathsGoAroundTheWallThroughItsGap) {
    const float radius = nav->settings().agentRadius;
    struct Case {
        const char* what;
        Vector3 from, to;
    };
    // The first two rows need a detour, one from each side of the wall, and the third has a free
    // straight line along the gap's middle, z = 9.
    const Case cases[] = {
        {"west to east, far south of the gap", {-5, 0, -10}, {5, 0, -10}},
        {"east to west, far north of the gap", {6, 0, 18}, {-6, 0, 17}},
        {"straight through the gap", {-3, 0, 9}, {3, 0, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        corners.assign(5, Vector3(99));  // what the caller left in it goes
        ASSERT_TRUE(nav->FindPath(c.from, c.to, corners));
        ASSERT_GE(corners.size(), 2u);
        // The path's ends are points on the mesh, not the exact points asked for, hence the 0.3 m
        // allowance. It covers height as well as plan distance.
        EXPECT_LT(glm::length(corners.front() - c.from), 0.3f);
        EXPECT_LT(glm::length(corners.back() - c.to), 0.3f);
        int crossings = 0;
        // Written as i + 1 < size so that the unsigned size is never reduced below zero.
        for (size_t i = 0; i + 1 < corners.size(); ++i) {
            float z = 0;
            if (!CrossesWallLine(corners[i], corners[i + 1], z)) continue;
            ++crossings;
            // Through the gap and at least the walker's radius off its posts (a cell of slack).
            EXPECT_GE(z, 8 + radius - 0.3f);
            EXPECT_LE(z, 10 - radius + 0.3f);
        }
        // Exactly one: none would mean that the path never changes sides, and three would mean
        // that it wanders back through the gap.
        EXPECT_EQ(crossings, 1);
        for (const Vector3& p : corners) EXPECT_NEAR(p.y, 0.0f, kHeightSlack);
    }
}

TEST_F(NavMeshTest, AClosedRoomCannotBeReachedAndItsPathStopsOutside) {
    const Vector3 inside(13, 0, -14), outside(6, 0, -14);
    Vector3 onFloor;
    // The small radius matters: a point found within 0.5 m of the room's middle can't lie outside
    // its walls, which are more than 2 m away. The refusals below therefore come from the walls.
    ASSERT_TRUE(nav->NearestPoint(inside, onFloor, 0.5f)) << "the room's floor is on the mesh";
    EXPECT_FALSE(nav->Reachable(outside, inside));
    EXPECT_FALSE(nav->Reachable(inside, outside));
    // FindPath still succeeds here and leads as near as it can, so its result alone doesn't say
    // that the goal is reached; Reachable answers that.
    ASSERT_TRUE(nav->FindPath(outside, inside, corners));
    // The path gives up outside the walls, clear of them by the walker's radius.
    const Vector3 end = corners.back();
    // The walker's radius less about a cell of slack, as the mesh's border follows whole cells.
    const float clear = nav->settings().agentRadius - 0.31f;
    // Being beyond any one of the four sides is enough to be outside. The numbers are the room's
    // outer faces, x 10…16 and z −17…−11.
    const bool outsideRoom =
        end.x < 10 - clear || end.x > 16 + clear || end.z < -17 - clear || end.z > -11 + clear;
    EXPECT_TRUE(outsideRoom) << end.x << ", " << end.z;
    // Inside the room a walker still gets around.
    EXPECT_TRUE(nav->Reachable({11, 0, -12}, {15, 0, -16}));
}

TEST_F(NavMeshTest, RaisedPlacesAreReachedBySlopesNotByTooHighSteps) {
    struct Case {
        const char* what;
        Vector3 to;
        bool reachable;
    };
    // The hill's row comes from its placement: origin (20, −20) plus the local middle (8, 20)
    // gives world (28, 0), where HillHeight is 2.
    const Case cases[] = {
        {"top of the platform, up the ramp", {-16, 1.5f, -16}, true},
        {"halfway up the ramp", {-11, 0.75f, -16}, true},
        {"top of the hill (2 m), on the border of two tiles", {28, 2, 0}, true},
        {"top of the 1 m crate, an island", {5, 1, 15}, false},
    };
    const Vector3 from(-5, 0, -5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vector3 on;
        // The crate's top passes this too, so its row fails only for want of a connection to the
        // floor, not for want of a surface.
        ASSERT_TRUE(nav->NearestPoint(c.to, on, 0.5f));
        EXPECT_NEAR(on.y, c.to.y, kHeightSlack);
        EXPECT_EQ(nav->Reachable(from, on, 0.5f), c.reachable);
    }
    // The way up the platform climbs the ramp: it passes its foot (x = −8) on the ramp's width.
    ASSERT_TRUE(nav->FindPath(from, {-16, 1.5f, -16}, corners));
    // One corner within the ramp's box is enough. The ramp is 3 m wide around z = −16, so it spans
    // −17.5…−14.5, and the box adds 0.1 m on both sides.
    bool viaRamp = false;
    for (const Vector3& p : corners) {
        if (p.x > -14.2f && p.x < -7.5f && p.z > -17.6f && p.z < -14.4f) viaRamp = true;
    }
    EXPECT_TRUE(viaRamp);
}

// What a walker standing at the path's end can reach: up to its height over the ground.
TEST_F(NavMeshTest, ReachingMeansStandingUnderOrBesideNotFarBelow) {
    struct Case {
        const char* what;
        Vector3 to;
        float tolerance;
        bool reachable;
    };
    const Case cases[] = {
        {"on the floor", {-5, 0, 5}, 0.5f, true},
        {"a volume's middle a metre over the floor", {-5, 1, 5}, 0.5f, true},
        {"three metres over the floor", {-5, 3, 5}, 0.5f, false},
        // The mesh stops short of the yard's edge (z = 20) by the radius and the ledge.
        {"a metre past the yard's edge, tolerance one", {-5, 0, 21}, 1.0f, false},
        {"the same, tolerance two", {-5, 0, 21}, 2.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tolerance isn't the limit for height: the point 1 m over the floor passes with a
        // tolerance of 0.5. Sideways it is what decides, as the two rows past the edge differ in
        // nothing else.
        EXPECT_EQ(nav->Reachable({-5, 0, -5}, c.to, c.tolerance), c.reachable);
    }
}

TEST_F(NavMeshTest, NearestPointSnapsOntoTheSurfaceAndClearOfWalls) {
    struct Case {
        const char* what;
        Vector3 p;
        float radius;
        bool found;
        float y;  // expected height on the mesh
    };
    // The hill's row turns world (26, −3) into the field's local (6, 17) by taking off the origin
    // (20, −20). That is 2 and 3 m from the hill's middle, so the height is 2·e^(−13/32), about
    // 1.33 m.
    const Case cases[] = {
        {"a metre over the floor", {-5, 1, 5}, 2, true, 0},
        {"on the hill's slope", {26, 3, -3}, 4, true, HillHeight(6, 17)},
        {"inside the wall", {0, 1, -5}, 2, true, 0},
        {"inside the crate: a solid block, not a hollow one", {5, 0, 15}, 0.5f, false, 0},
        {"outside the yard, beyond the search box", {0, 0, 40}, 4, false, 0},
        {"high over the floor, beyond the search box", {-5, 10, 5}, 4, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A value far from any expected height, so a call that reports success without writing the
        // point fails the check on y.
        Vector3 on(-99);
        ASSERT_EQ(nav->NearestPoint(c.p, on, c.radius), c.found);
        if (!c.found) continue;
        EXPECT_NEAR(on.y, c.y, kHeightSlack);
        // This decides the row inside the wall, whose point may snap to either side, hence the
        // absolute value. 0.2 is half the wall's thickness; the other found points lie 5 m or more
        // from x = 0.
        EXPECT_GE(std::fabs(on.x), 0.2f + nav->settings().agentRadius - 0.31f)
            << "kept the walker's radius off the wall";
    }
}

// Unlike a goal in the closed room, which is on the mesh and gets a partial path, an end with no
// mesh near it gives no path at all, and the caller's old corners are cleared.
TEST_F(NavMeshTest, EndsOffTheMeshFindNoPath) {
    corners.assign(3, Vector3(1));
    EXPECT_FALSE(nav->FindPath({0, 0, 60}, {5, 0, 5}, corners));
    EXPECT_TRUE(corners.empty());
    EXPECT_FALSE(nav->FindPath({5, 0, 5}, {-5, 20, 5}, corners));
    EXPECT_FALSE(nav->Reachable({5, 0, 5}, {100, 0, 100}));
}

TEST_F(NavMeshTest, TheSameSceneGivesTheSameCorners) {
    // A second world built by the same calls, so equal results can't come from shared objects.
    TestWorld other;
    BuildYard(other.scene());
    auto again = NavMesh::Build(other.scene());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->polygonCount(), nav->polygonCount());
    const Vector3 ends[][2] = {
        {{-5, 0, -10}, {5, 0, -10}}, {{-16, 1.5f, -16}, {28, 2, 0}}, {{15, 0, 18}, {-19, 0, 19}}};
    for (const auto& e : ends) {
        std::vector<Vector3> mine, theirs;
        ASSERT_TRUE(nav->FindPath(e[0], e[1], mine));
        ASSERT_TRUE(again->FindPath(e[0], e[1], theirs));
        // Compared exactly, without a tolerance: the same input must give the same floats.
        EXPECT_EQ(mine, theirs);
    }
}

// A baked mesh is the built one: the same tiles byte for byte and the same paths, and only
// a file made from the same triangles and settings is taken.
TEST_F(NavMeshTest, ABakedMeshIsTheBuiltOneAndOnlyForItsOwnWorld) {
    // The seed and this object's address in the name keep runs apart; a leftover folder of the
    // same name is removed before use.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("sawari-navbake-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::remove_all(folder);
    // Called with true on the empty folder it has to build, and the bake it leaves is what the
    // next call, with false, loads.
    auto built = NavMesh::BuildOrLoad(world.scene(), folder.string(), true);
    ASSERT_NE(built, nullptr);
    EXPECT_FALSE(built->loaded()) << "nothing baked yet";
    EXPECT_TRUE(built->SameTiles(*nav));
    auto baked = NavMesh::BuildOrLoad(world.scene(), folder.string(), false);
    ASSERT_NE(baked, nullptr);
    EXPECT_TRUE(baked->loaded());
    EXPECT_TRUE(baked->SameTiles(*nav));
    EXPECT_EQ(baked->tileCount(), nav->tileCount());
    EXPECT_EQ(baked->polygonCount(), nav->polygonCount());
    const Vector3 ends[][2] = {
        {{-5, 0, -10}, {5, 0, -10}}, {{-16, 1.5f, -16}, {28, 2, 0}}, {{15, 0, 18}, {-19, 0, 19}}};
    for (const auto& e : ends) {
        std::vector<Vector3> mine, theirs;
        ASSERT_TRUE(nav->FindPath(e[0], e[1], mine));
        ASSERT_TRUE(baked->FindPath(e[0], e[1], theirs));
        EXPECT_EQ(mine, theirs);
    }
    // Other settings or another world: the bake is not theirs.
    NavMeshSettings wider;
    wider.agentRadius = 0.6f;
    EXPECT_FALSE(NavMesh::BuildOrLoad(world.scene(), folder.string(), false, wider)->loaded());
    // Taken before the crate is added: it stands for the world that the bake was made from and is
    // needed again for the damaged file.
    const uint64_t before = NavMesh::Fingerprint(world.scene());
    AddBox(world.scene(), "New crate", {-10, 0, 5}, {-9, 1, 6});
    world.Step();
    EXPECT_NE(NavMesh::Fingerprint(world.scene()), before);
    auto changed = NavMesh::BuildOrLoad(world.scene(), folder.string(), false);
    ASSERT_NE(changed, nullptr);
    EXPECT_FALSE(changed->loaded());
    EXPECT_FALSE(changed->SameTiles(*nav));
    // A damaged file is refused, not read.
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::filesystem::resize_file(file.path(), std::filesystem::file_size(file.path()) / 2);
        // The fingerprint is that of the baked world, so it gives no reason to refuse the file;
        // the missing half has to be the reason.
        EXPECT_EQ(NavMesh::Load(file.path().string(), before), nullptr);
    }
    std::filesystem::remove_all(folder);
}

// A wall across the whole floor, split by the kind of thing it is: only static solid colliders
// on the mesh's layers close the way.
TEST(NavMeshObstacles, OnlyStaticSolidCollidersOnTheChosenLayersBlock) {
    // The make functions capture nothing, so they fit a plain function pointer. Each one changes
    // the finished wall before the mesh is built.
    struct Case {
        const char* what;
        void (*make)(GameObject& wall);
        bool blocks;
    };
    const Case cases[] = {
        {"a static box", [](GameObject&) {}, true},
        {"a trigger", [](GameObject& w) { w.GetComponent<BoxCollider>()->SetIsTrigger(true); },
         false},
        {"a box with a body", [](GameObject& w) { w.AddComponent<Rigidbody>(); }, false},
        {"a kinematic body", [](GameObject& w) { w.AddComponent<Rigidbody>().isKinematic = true; },
         false},
        {"a box under a parent with a body",
         [](GameObject& w) {
             GameObject& parent = w.scene().CreateObject("Body");
             parent.AddComponent<Rigidbody>();
             w.transform().SetParent(&parent.transform());
         },
         false},
        {"a box on a layer the mesh leaves out", [](GameObject& w) { w.SetLayer(5); }, false},
        {"an inactive box", [](GameObject& w) { w.SetActive(false); }, false},
    };
    NavMeshSettings settings;
    // All layers but 5. The floor keeps its own layer, so only the row that moves the wall to 5 is
    // affected.
    settings.layerMask = ~(1u << 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        AddBox(world.scene(), "Floor", {-10, -1, -10}, {10, 0, 10});
        // The wall spans the floor's full depth, z −10…10, so there is no way round it: the far
        // side is reachable only if the wall was left out.
        c.make(AddBox(world.scene(), "Wall", {-0.2f, 0, -10}, {0.2f, 3, 10}));
        auto nav = NavMesh::Build(world.scene(), settings);
        ASSERT_NE(nav, nullptr);
        EXPECT_EQ(nav->Reachable({-5, 0, 0}, {5, 0, 0}), !c.blocks);
    }
}

// A beach: land at y = 0 and, a step down, a sea floor at y = −0.3.
TEST(NavMeshWater, GroundBelowTheLowestWalkableHeightIsLeftOut) {
    struct Case {
        const char* what;
        float minWalkableHeight;  // m
        bool seaFloorWalked;
    };
    // The first row takes the default value, so it also shows that a 0.3 m step down is walkable
    // when nothing is cut off.
    const Case cases[] = {
        {"no lowest height", NavMeshSettings{}.minWalkableHeight, true},
        {"the sea's level just over the sea floor", -0.1f, false},
        {"under the sea floor", -0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        AddBox(world.scene(), "Land", {-10, -1, -10}, {0, 0, 10});
        AddBox(world.scene(), "Sea floor", {0, -1, -10}, {10, -0.3f, 10});
        NavMeshSettings settings;
        settings.minWalkableHeight = c.minWalkableHeight;
        auto nav = NavMesh::Build(world.scene(), settings);
        ASSERT_NE(nav, nullptr);
        Vector3 on;
        EXPECT_TRUE(nav->NearestPoint({-5, 0, 0}, on, 0.5f)) << "the land stays";
        // The search radius of 0.5 m can't reach the land 5 m away, so a hit here is the sea floor
        // itself. At −0.1 the floor at −0.3 is too low; at −0.5 it stays.
        EXPECT_EQ(nav->NearestPoint({5, -0.3f, 0}, on, 0.5f), c.seaFloorWalked);
        EXPECT_EQ(nav->Reachable({-5, 0, 0}, {5, -0.3f, 0}), c.seaFloorWalked);
    }
}

TEST(NavMeshBuild, NothingToStandOnGivesNoMeshAndOneLogLine) {
    struct Case {
        const char* what;
        void (*make)(Scene& scene);
        const char* logged;
    };
    // Two different messages: the first three rows have no collider that counts, while the pole
    // has one but offers only steep sides and a top 0.2 m square.
    const Case cases[] = {
        {"an empty scene", [](Scene&) {}, "no static collider"},
        {"only a trigger",
         [](Scene& s) {
             AddBox(s, "Volume", {0, 0, 0}, {4, 2, 4})
                 .GetComponent<BoxCollider>()
                 ->SetIsTrigger(true);
         },
         "no static collider"},
        {"only a ball on a body",
         [](Scene& s) {
             GameObject& g = s.CreateObject("Ball");
             g.AddComponent<SphereCollider>();
             g.AddComponent<Rigidbody>();
         },
         "no static collider"},
        {"a wall too steep to stand on",
         [](Scene& s) {
             GameObject& g = AddBox(s, "Pole", {0, 0, 0}, {0.2f, 6, 0.2f});
             (void)g;
         },
         "nothing walkable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        c.make(world.scene());
        // Counted from here, since making the scene may log lines of its own.
        const size_t before = world.log().size();
        EXPECT_EQ(NavMesh::Build(world.scene()), nullptr);
        // Fatal on failure, because the next line reads the last log entry.
        ASSERT_EQ(world.log().size(), before + 1);
        EXPECT_NE(world.log().back().find(c.logged), std::string::npos) << world.log().back();
    }
}

TEST(NavMeshBuild, SettingsThatCannotCutAMeshAreRefusedWithOneLogLine) {
    struct Case {
        const char* what;
        void (*spoil)(NavMeshSettings& s);
    };
    // Each row spoils one field and leaves the rest at the defaults, with which the fixture builds
    // this same yard. NaN needs its own row: every ordered comparison with it is false, so a plain
    // "less than zero" check would let it through.
    const Case cases[] = {
        {"no cell size", [](NavMeshSettings& s) { s.cellSize = 0; }},
        {"a negative cell height", [](NavMeshSettings& s) { s.cellHeight = -0.2f; }},
        {"no tile size", [](NavMeshSettings& s) { s.tileSize = 0; }},
        {"an agent of no height", [](NavMeshSettings& s) { s.agentHeight = 0; }},
        {"an agent radius that is not a number", [](NavMeshSettings& s) { s.agentRadius = NAN; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        BuildYard(world.scene());
        NavMeshSettings settings;
        c.spoil(settings);
        const size_t before = world.log().size();
        EXPECT_EQ(NavMesh::Build(world.scene(), settings), nullptr);
        EXPECT_EQ(world.log().size(), before + 1);
    }
}

}  // namespace
}  // namespace sawari::test
