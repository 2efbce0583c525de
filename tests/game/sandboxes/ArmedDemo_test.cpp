#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/content/Sandboxes.h"
#include "game/world/BreakableTarget.h"
#include "game/world/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/packages/character/HealthController.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// The yard plays its story headless: the pistol on foot, the stick in passing from the
// moving motorcycle, the pistol from the car's passenger seat, each target broken in turn, one
// line per hit and per change of weapon state.
TEST(ArmedDemo, BreaksEveryTargetOnFootFromTheMotorcycleAndFromTheCar) {
    RegisterGameLayers();
    const Sandbox* armed = FindSandbox("armed");
    ASSERT_NE(armed, nullptr);
    test::TestWorld world;
    testing::internal::CaptureStdout();
    armed->build(world.scene());
    // The machine's speed when the stick lands on Crate C: it strikes in passing.
    float speedAtHit = -1;
    GameObject* crate = world.scene().Find("Crate C");
    GameObject* bike = world.scene().Find("Motorcycle");
    ASSERT_TRUE(crate && bike);
    auto* machine = bike->GetComponent<qvMotorcycle>();
    ASSERT_NE(machine, nullptr);
    crate->GetComponent<HealthController>()->onReceiveDamage.AddListener(
        [&](const Damage&) { speedAtHit = machine->maxSpeed.current; });
    world.Simulate(60);
    std::string out = testing::internal::GetCapturedStdout();
    const std::vector<std::string> story = {
        "weapon: pistol in hand",
        "weapon: aiming the pistol",
        "hit Dummy A",
        "Dummy A: 25 points, health 0, broken",
        "hit Crate B",
        "Crate B: 25 points, health 0, broken",
        "weapon: weapons away",
        "weapon: stick in hand",
        "riding the motorcycle",
        "hit Crate C: 15 points, health 0, broken",
        "on foot",
        "seated in the car as a passenger",
        "weapon: pistol in hand",
        "hit Crate D",
        "Crate D: 25 points, health 0, broken",
    };
    size_t at = 0;
    for (const std::string& line : story) {
        size_t found = out.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, in order: " << line << "\n" << out;
        at = found + line.size();
    }
    for (BreakableTarget* t : world.scene().FindObjectsOfType<BreakableTarget>()) {
        EXPECT_TRUE(t->broken()) << t->gameObject().name();
    }
    EXPECT_EQ(out.find("gave up"), std::string::npos) << out;
    EXPECT_GT(speedAtHit, 3.0f) << "km/h when Crate C was struck";
}

// A window's devices make the yard the player's: nothing moves or draws by itself.
TEST(ArmedDemo, WithDevicesTheYardWaitsForThePlayer) {
    struct Idle final : InputBackend {
        void Poll(InputState&) override {}
    };
    RegisterGameLayers();
    test::TestWorld world;
    Input::SetBackend(std::make_shared<Idle>());
    testing::internal::CaptureStdout();
    FindSandbox("armed")->build(world.scene());
    GameObject* player = world.scene().Find("Player");
    ASSERT_NE(player, nullptr);
    Vector3 start = player->transform().position();
    world.Simulate(5);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("weapon:"), std::string::npos) << out;
    EXPECT_LT(Vec3::Distance(player->transform().position(), start), 0.1f);
    for (BreakableTarget* t : world.scene().FindObjectsOfType<BreakableTarget>()) {
        EXPECT_FALSE(t->broken());
    }
}

}  // namespace
}  // namespace sawari
