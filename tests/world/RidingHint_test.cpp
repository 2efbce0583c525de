// The HUD's line of keys says how to drive while the player rides or drives, and how to walk
// once on foot again.
#include <gtest/gtest.h>

#include <string>

#include "game/content/GameContent.h"
#include "game/content/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// Each case loads a world of its own, boards with E and leaves with Q, and the same label is read
// after each stage. The order matters: Q has something to undo only once E has put the player on
// the vehicle.
TEST(RidingHint, TheKeysLineFollowsThePlayerOnAndOff) {
    struct Case {
        const char* vehicle;
        Vector3 at;  // where the player stands to board, in the vehicle's frame
    } cases[] = {
        {"Car", {-1.4f, 0.05f, 0.05f}},
        {"Motorcycle", {-0.9f, 0.05f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vehicle);
        PlayerPrefs::UseMemory();
        RegisterGameLayers();
        GameContent content;
        TestWorld world;
        ASSERT_TRUE(content.loader.Load(world.scene(), "world/world.json").ok());
        GameObject* player = world.scene().Find("Player");
        GameObject* vehicle = world.scene().Find(c.vehicle);
        Transform* label = world.scene().Find("Canvas")->transform().Find("Player controls/Label");
        ASSERT_TRUE(player && vehicle && label);
        const Text* text = label->gameObject().GetComponent<Text>();
        // Half a second on foot before the first reading, so the check of the walking keys covers
        // the state before boarding.
        world.Simulate(0.5f);
        EXPECT_NE(text->text.find("Walk"), std::string::npos) << text->text;
        const Transform& v = vehicle->transform();
        // The offset is turned into a world position, so the case holds wherever the vehicle is
        // parked. Both offsets have a negative x, on the vehicle's left; the extra 90 degrees of
        // yaw turns the player from the vehicle's forward to its right, which is towards it.
        player->transform().SetPositionAndRotation(v.TransformPoint(c.at),
                                                   v.rotation() * Quat::Euler(0, 90, 0));
        world.Simulate(0.3f);
        world.input().TapKey("E");
        world.Simulate(6);
        EXPECT_NE(text->text.find("Drive"), std::string::npos) << text->text;
        EXPECT_NE(text->text.find("Get off"), std::string::npos) << text->text;
        world.input().TapKey("Q");
        world.Simulate(6);
        EXPECT_NE(text->text.find("Walk"), std::string::npos) << text->text;
    }
}

}  // namespace
}  // namespace sawari::test
