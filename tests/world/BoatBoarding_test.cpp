#include <gtest/gtest.h>

#include <algorithm>

#include "game/content/GameContent.h"
#include "game/vehicles/BoatBoarding.h"
#include "game/world/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/character/ThirdPersonInput.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

constexpr Vector3 kLevel{0, -1, 0};         // g: the device held as at start
constexpr Vector3 kFullAhead{0, -1.6f, 0};  // g: the tilt keys' full forward tilt

// The world's boat lies alongside its dock: the player walks along the planks to it, boards
// at the prompt, steers it by the tilt while aboard and steps back onto the dock.
class BoatBoardingWorld : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::UseMemory();
        RegisterGameLayers();
        ASSERT_TRUE(content.loader.Load(world.scene(), "world/world.json").ok());
        player = world.scene().Find("Player");
        boat = world.scene().Find("Boat");
        prompt = world.scene().Find("Canvas")->transform().Find("Boat button");
        ASSERT_TRUE(player && boat && prompt);
        boarding = boat->GetComponentInChildren<BoatBoarding>();
        ASSERT_TRUE(boarding);
        world.Simulate(2);  // afloat at its mooring
        camera = player->GetComponent<ThirdPersonInput>()->tpCamera.get();
        ASSERT_TRUE(camera);
    }

    // From the dock's shore half, the player walks out along it until the prompt shows.
    bool WalkToThePrompt() {
        player->transform().SetPositionAndRotation({152, 1.2f, 3.4f}, Quat::Euler(0, 90, 0));
        // The play camera, as once the opening has run.
        camera->gameObject().SetActive(true);
        camera->SetOrbit(90, 10);
        world.Simulate(0.5f);
        if (prompt->gameObject().activeInHierarchy()) return false;  // shown far from the boat
        world.input().SetAxis("Vertical", 1);
        for (int i = 0; i < 10 * 60 && !prompt->gameObject().activeInHierarchy(); ++i) world.Step();
        world.input().SetAxis("Vertical", 0);
        return prompt->gameObject().activeInHierarchy();
    }

    // The boat's horizontal travel while the tilt is held, and after it coasts to rest.
    float Drive(const Vector3& tilt, float seconds) {
        Vector3 from = boat->transform().position();
        world.input().SetAcceleration(tilt);
        world.Simulate(seconds, [&] { worstCameraGap = std::max(worstCameraGap, CameraGap()); });
        world.input().SetAcceleration(kLevel);
        world.Simulate(3);
        Vector3 moved = boat->transform().position() - from;
        moved.y = 0;
        return Vec3::Magnitude(moved);
    }

    bool Shown(const char* panel) {
        Transform* t = world.scene().Find("Canvas")->transform().Find(panel);
        return t && t->gameObject().activeInHierarchy();
    }

    float CameraGap() const {
        return Vec3::Distance(camera->transform().position(), player->transform().position());
    }

    GameContent content;
    TestWorld world;
    GameObject* player = nullptr;
    GameObject* boat = nullptr;
    Transform* prompt = nullptr;
    ThirdPersonCamera* camera = nullptr;
    BoatBoarding* boarding = nullptr;
    float worstCameraGap = 0;
};

TEST_F(BoatBoardingWorld, ThePlayerBoardsAtTheDockSteersAndStepsBackOff) {
    ASSERT_TRUE(WalkToThePrompt()) << "the prompt shows beside the boat";
    const bool footKeysShown = Shown("Player controls");
    world.input().TapKey("E");
    world.Step();
    ASSERT_TRUE(boarding->aboard());
    EXPECT_FALSE(prompt->gameObject().activeInHierarchy()) << "no offer while aboard";
    EXPECT_TRUE(Shown("Boat controls")) << "the steering keys named aboard";
    EXPECT_FALSE(Shown("Player controls"));
    const Transform* stand = boat->transform().Find("Helm stand");
    ASSERT_TRUE(stand);

    // A short push ahead and back to rest: the boat moves, carrying the player at its helm,
    // and the camera keeps with them.
    EXPECT_GT(Drive(kFullAhead, 0.3f), 1.0f) << "m under way with the player aboard";
    EXPECT_LT(Vec3::Distance(player->transform().position(), stand->position()), 0.05f)
        << "carried at the helm";
    EXPECT_EQ(camera->currentStateName(), "Riding");
    EXPECT_LT(worstCameraGap, 10.0f) << "m from the camera to the player while under way";

    const float helmX = stand->position().x;
    world.input().TapKey("Q");
    world.Simulate(1.5f);
    ASSERT_FALSE(boarding->aboard());
    EXPECT_EQ(player->transform().parent(), nullptr);
    const Vector3 at = player->transform().position();
    // The dock's planks: x 140-168, z 0-4, their top at 1.15 m.
    EXPECT_TRUE(at.x > 140 && at.x < 168 && at.z > 0 && at.z < 4) << at.x << ", " << at.z;
    EXPECT_NEAR(at.y, 1.15f, 0.15f) << "standing on the planks";
    EXPECT_NEAR(at.x, helmX, 0.5f) << "stepped off beside the helm, wherever it lay along the dock";
    EXPECT_EQ(camera->currentStateName(), "Default");
    EXPECT_FALSE(Shown("Boat controls"));
    EXPECT_EQ(Shown("Player controls"), footKeysShown) << "the keys on foot as they were";

    // Ashore, the tilt leaves the boat alone; walking on moves the player.
    EXPECT_LT(Drive(kFullAhead, 3), 0.5f) << "m with nobody aboard";
    world.input().SetAxis("Vertical", 1);
    world.Simulate(1);
    world.input().SetAxis("Vertical", 0);
    EXPECT_GT(Vec3::Distance(player->transform().position(), at), 0.5f) << "walks again";
}

// Out at sea, the get-off key keeps the player aboard (there is no dock to step onto) and the
// boat still steers; back alongside, it lets the player off.
TEST_F(BoatBoardingWorld, GettingOffWaitsForTheDock) {
    ASSERT_TRUE(WalkToThePrompt());
    world.input().TapKey("E");
    world.Step();
    ASSERT_TRUE(boarding->aboard());
    ASSERT_GT(Drive(kFullAhead, 2), 8.0f);
    world.input().TapKey("Q");
    world.Simulate(1);
    EXPECT_TRUE(boarding->aboard()) << "still aboard out at sea";
    EXPECT_GT(Drive(kFullAhead, 0.5f), 1.0f) << "m: it still steers";
}

}  // namespace
}  // namespace sawari::test
