// What the player hears and feels: a cue when an errand is done, a thump and a shake on a hard
// hit of the car they drive.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/content/SharedPrefabs.h"
#include "game/vehicles/CarTemplate.h"
#include "game/vehicles/MotorcycleHitFeedback.h"
#include "game/world/CameraShake.h"
#include "game/world/ErrandCue.h"
#include "game/world/Layers.h"
#include "mission/MissionMangerScript.h"
#include "platform/core/GameObject.h"
#include "platform/packages/car/CarController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/boarding/qvCarAssistant.h"
#include "riding/common/qvMotorcycleRiderLink.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

TEST(ErrandCue, SoundsOnceEachTimeTheStageMovesOn) {
    TestWorld world;
    auto& manager = world.Spawn<MissionMangerScript>("Manager");
    manager.SetEnabled(false);  // only its stage is read here
    auto& cue = world.Spawn<ErrandCue>("Cue");
    // These steps let the cue see the starting stage before any change, so the first row below
    // counts from zero.
    world.Step(5);
    EXPECT_EQ(cue.cues(), 0) << "the stage a run starts at is no errand done";
    // The counts are running totals over one world, so the rows depend on their order: the
    // repeated 0.5 must leave the total at 1.
    struct Step {
        float stage;
        int cues;
    } steps[] = {
        {0.5f, 1},  // the call taken
        {0.5f, 1},  // nothing new
        {1, 2},     // the showroom reached
        {1.5f, 3},  // the car home
    };
    for (const Step& s : steps) {
        manager.CurrMissionIndex = s.stage;
        // Several steps per row would expose a cue that sounded again on each step at an unchanged
        // stage.
        world.Step(3);
        EXPECT_EQ(cue.cues(), s.cues) << "stage " << s.stage;
    }
}

TEST(CrashFeedback, AHardHitOfTheDrivenCarShakesThePicture) {
    RegisterGameLayers();
    struct Case {
        bool driven;
        bool shakes;
    } cases[] = {{true, true}, {false, false}};
    // Each case gets its own world, so a shake from the driven car cannot carry over into the
    // empty one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driven ? "driven" : "rolling empty");
        TestWorld world;
        world.CreateGround(1000);
        GameObject& wall = world.Create("Wall");
        // The wall is 1 m thick, so its near face is at z = 11.5. At 40 km/h, about 11.1 m/s, the
        // car gets there well within the 2 simulated seconds.
        wall.transform().SetPosition({0, 1, 12});
        wall.AddComponent<BoxCollider>().SetSize({10, 2, 1});
        GameObject& root = world.scene().Instantiate(CarTemplate(), {0, 0.02f, 0}, Quat::identity);
        root.GetComponent<qvCarAssistant>()->SetEnabled(false);
        auto* car = root.GetComponent<CarController>();
        // The two cases differ in this flag alone; the speed and the wall are the same.
        car->canControl = c.driven;
        car->rigid()->SetVelocity({0, 0, 40 / 3.6f});
        float strongest = 0;
        world.Simulate(2.0f, [&] {
            // The shake is looked up each time because there may be none in the scene yet; until
            // one is found the peak stays 0. The peak is kept because the strength at the end of
            // the run need not be the highest.
            if (CameraShake* s = world.scene().FindObjectOfType<CameraShake>(true)) {
                strongest = std::max(strongest, s->strength());
            }
        });
        // Both cars must have crashed, otherwise the empty one would pass simply by missing the
        // wall.
        ASSERT_GE(car->crashes(), 1);
        EXPECT_EQ(strongest > 0.02f, c.shakes) << strongest;
    }
}

// A rider whose state the test sets.
class StubRider final : public qvMotorcycleRiderLink {
public:
    // Starts as riding; the test below overwrites it for each case before the first step.
    int state = MotorcycleRiderState::Riding;
    bool IsAvailable() const override { return true; }
    bool IsOnAction() const override { return true; }
    int RiderState() const override { return state; }
    void ExitEntry(bool) override {}
    void ExitActionState(bool) override {}
    void ExitByForce(bool) override {}
};

// Hits and shakes are checked apart: an empty machine still counts its hit, but only a ridden one
// moves the picture.
TEST(MotorcycleHitFeedback, AHardHitShakesThePictureOfItsRiderOnly) {
    struct Case {
        const char* what;
        float kmh;
        int riderState;
        bool hits, shakes;
    } cases[] = {
        {"ridden into the wall", 40, MotorcycleRiderState::Riding, true, true},
        {"pushed into it empty", 40, MotorcycleRiderState::OnFoot, true, false},
        {"rolling to a stop on the ground", 6, MotorcycleRiderState::Riding, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        world.CreateGround(1000);
        GameObject& wall = world.Create("Wall");
        wall.transform().SetPosition({0, 1, 5});
        wall.AddComponent<BoxCollider>().SetSize({10, 2, 1});
        GameObject& bike = world.Create("Bike");
        bike.transform().SetPosition({0, 0.6f, 0});
        bike.AddComponent<BoxCollider>().SetSize({0.6f, 1, 2});
        auto& body = bike.AddComponent<Rigidbody>();
        body.mass = 200;
        auto& rider = world.Create("Rider").AddComponent<StubRider>();
        rider.state = c.riderState;
        // The feedback sits on a child object while the rigidbody is on its parent, so the hits it
        // counts are those of the parent's body.
        GameObject& sound = world.Create("Hit sound", &bike.transform());
        auto& feedback = sound.AddComponent<MotorcycleHitFeedback>();
        feedback.rider = &rider;
        // One step with the rider already set comes before the push, so the feedback is in the
        // running scene when the bike starts to move.
        world.Step();
        body.SetVelocity({0, 0, c.kmh / 3.6f});
        float strongest = 0;
        world.Simulate(2.0f, [&] {
            if (CameraShake* s = world.scene().FindObjectOfType<CameraShake>(true)) {
                strongest = std::max(strongest, s->strength());
            }
        });
        EXPECT_EQ(feedback.hits() > 0, c.hits) << feedback.hits();
        EXPECT_EQ(strongest > 0.02f, c.shakes) << strongest;
    }
}

}  // namespace
}  // namespace sawari::test
