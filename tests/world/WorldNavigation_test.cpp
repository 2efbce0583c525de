// The world on foot: from the player's start at home, every place the errand chain sends the
// player to can be walked to over the world's navigation mesh.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/content/GameContent.h"
#include "game/world/Layers.h"
#include "platform/navigation/NavMesh.h"
#include "platform/packages/ocean/Ocean.h"
#include "platform/physics/BoxCollider.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

class WorldNavigation : public ::testing::Test {
protected:
    // One load and one mesh for the whole suite: the world takes a while to cut.
    static void SetUpTestSuite() {
        RegisterGameLayers();
        content = std::make_unique<GameContent>();
        world = std::make_unique<TestWorld>();
        loaded = content->loader.Load(world->scene(), "world/world.json").ok();
        if (!loaded) return;
        world->Step(1);  // every component awake: terrain, roads and trees have their colliders
        // A walker keeps out of the sea.
        NavMeshSettings settings;
        if (Ocean* sea = Ocean::Instance(world->scene())) {
            settings.minWalkableHeight = sea->surface().seaLevel;
        }
        nav = NavMesh::Build(world->scene(), settings);
    }
    static void TearDownTestSuite() {
        nav.reset();
        world.reset();
        content.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(loaded);
        ASSERT_NE(nav, nullptr);
    }

    // By tag, active or not (the stage sets wait inactive for their stage).
    static GameObject* Tagged(const std::string& tag) {
        for (const auto& object : world->scene().objects()) {
            if (object->tag() == tag) return object.get();
        }
        return nullptr;
    }
    // A child of a top-level object, active or not.
    static GameObject* AtPath(const std::string& root, const std::string& child) {
        for (const auto& object : world->scene().objects()) {
            if (object->transform().parent() || object->name() != root) continue;
            Transform* t = object->transform().Find(child);
            if (t) return &t->gameObject();
        }
        return nullptr;
    }
    static Vector3 Home() { return world->scene().Find("Player")->transform().position(); }

    // A point of the mesh inside the volume's footprint (on the ground under it), if any.
    static bool GroundInside(const GameObject& volume, Vector3& onMesh) {
        const BoxCollider* box = volume.GetComponent<BoxCollider>();
        if (!box) return false;
        const Transform& t = volume.transform();
        const Vector3 half = box->size() * 0.5f;
        const Vector3 bottom = t.TransformPoint(box->center() - Vector3(0, half.y, 0));
        if (!nav->NearestPoint(bottom, onMesh, std::max(half.x, half.z))) return false;
        const Vector3 local = t.InverseTransformPoint(onMesh) - box->center();
        return std::fabs(local.x) <= half.x && std::fabs(local.z) <= half.z &&
               local.y >= -half.y - 0.5f && local.y <= half.y;
    }

    static inline std::unique_ptr<GameContent> content;
    static inline std::unique_ptr<TestWorld> world;
    static inline std::unique_ptr<NavMesh> nav;
    static inline bool loaded = false;
};

TEST_F(WorldNavigation, EveryVolumeTheErrandsNeedCanBeWalkedIntoFromHome) {
    struct Case {
        const char* what;
        GameObject* volume;
    };
    const Case cases[] = {
        {"the motorcycle at home", AtPath("Motorcycle", "Mount volume")},
        {"the showroom door", Tagged("ShowroomDoor")},
        {"the showroom's exit", AtPath("Showroom", "Showroom exit")},
        {"the plot's entrance", Tagged("ParkOuter")},
        {"the plot's parking spot", Tagged("Park")},
        {"the godown's gate", Tagged("gate")},
        {"the godown's bags", Tagged("CementUp")},
        {"the cart by the godown", Tagged("CementDown")},
        {"the road into the jungle", Tagged("TreeEntry")},
        {"the dry tree", Tagged("Tree")},
        {"the log's pick-up", AtPath("Mission4Sets", "Log pickup")},
        {"the garage's red mark", AtPath("Mission5Sets", "Red mark")},
    };
    const Vector3 home = Home();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.volume, nullptr) << "not in the world file";
        Vector3 ground;
        ASSERT_TRUE(GroundInside(*c.volume, ground)) << "no walkable ground inside it";
        EXPECT_TRUE(nav->Reachable(home, ground, 0.5f))
            << "at " << ground.x << ", " << ground.y << ", " << ground.z;
    }
}

TEST_F(WorldNavigation, InsideTheShowroomAndOutOnTheDockByTheBoat) {
    struct Case {
        const char* what;
        GameObject* place;
        float searchRadius;  // m
    };
    const Case cases[] = {
        {"the manager's handshake spot inside the showroom", AtPath("Showroom", "TargetPos"), 1.5f},
        {"where the car is handed over, by the lot", AtPath("Showroom", "TargetPosNextDoor"), 1.5f},
        {"the dock's end, beside the boat", world->scene().Find("Boat"), 6.0f},
    };
    const Vector3 home = Home();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.place, nullptr) << "not in the world file";
        Vector3 ground;
        ASSERT_TRUE(nav->NearestPoint(c.place->transform().position(), ground, c.searchRadius));
        EXPECT_TRUE(nav->Reachable(home, ground, 0.5f))
            << "at " << ground.x << ", " << ground.y << ", " << ground.z;
    }
}

// The mesh is not one open field: roofs are islands, houses are solid and the sea is left out.
TEST_F(WorldNavigation, RoofsHousesAndTheSeaAreNotWalkedTo) {
    struct Case {
        const char* what;
        Vector3 at;
        float searchRadius;  // m
        bool onMesh;         // an island of its own, or no mesh at all
    };
    const Case cases[] = {
        {"a house's flat roof (three storeys)", {-10, 9.7f, -95}, 1, true},
        {"the showroom's roof", {30, 9.25f, 30}, 1, true},
        {"inside a house", {-10, 2, -95}, 1, false},
        {"the sea floor past the boat", {200, -7, 8}, 2, false},
    };
    const Vector3 home = Home();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vector3 ground;
        ASSERT_EQ(nav->NearestPoint(c.at, ground, c.searchRadius), c.onMesh);
        if (c.onMesh) {
            EXPECT_FALSE(nav->Reachable(home, ground, 0.5f));
        }
    }
}

}  // namespace
}  // namespace sawari::test
