#include "riding/boarding/qvVehicleEntryTrigger.h"

#include <cmath>
#include <string>
#include "BoardingFixture.h"

#include "platform/core/Transform.h"

namespace sawari::test {
namespace {

class DoorVolume : public BoardingTest {
protected:
    void SetUp() override {
        SpawnCar();
        volume = carObject->transform().Find("DoorTriggerFrontLeft");
        ASSERT_NE(volume, nullptr);
        trigger = volume->gameObject().GetComponent<qvVehicleEntryTrigger>();
    }
    // A character half a metre behind the volume's middle (seen from above), turned to yaw.
    ScriptedRider& Walk(const std::string& name, float yaw, const std::string& tag = "Player") {
        Vector3 at = volume->position() + Vector3(0, -volume->position().y, -0.5f);
        ScriptedRider& r = SpawnRider(name, false, at);
        r.gameObject().SetTag(tag);
        // Turned from the direction of the volume's middle, as the volume measures it.
        Vector3 d = volume->position() - at;
        float toward = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
        r.transform().SetRotation(Quat::Euler(0, toward + yaw, 0));
        world.Step(2);
        return r;
    }
    Transform* volume = nullptr;
    qvVehicleEntryTrigger* trigger = nullptr;
};

TEST_F(DoorVolume, IsTaggedForTheMissionAndBoundToItsDoor) {
    EXPECT_TRUE(volume->gameObject().CompareTag("CarDoor"));
    EXPECT_TRUE(trigger->IsAvailable());
    EXPECT_EQ(trigger->vehicleEntry, Entry("FrontLeft"));
    EXPECT_EQ(trigger->vehicleAssistant.get(), car);
}

// The trigger lies straight ahead (+Z) of the character: yaw 0 faces it, 90 is the limit.
struct FacingCase {
    float yaw;
    bool offered;
};

class Facing : public DoorVolume, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(Facing, ACharacterFacingTheDoorIsOfferedIt) {
    ScriptedRider& r = Walk("Walker", GetParam().yaw);
    EXPECT_EQ(trigger->riderObject.get(), &r.gameObject()) << "tracked either way";
    EXPECT_EQ(r.vehicleAssistant.get() == car, GetParam().offered);
    if (GetParam().offered) {
        EXPECT_EQ(r.vehicleEntry, Entry("FrontLeft"));
        EXPECT_EQ(r.seatIndex, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Yaw, Facing,
                         ::testing::Values(FacingCase{0, true}, FacingCase{89.9f, true},
                                           FacingCase{-89.9f, true}, FacingCase{90.1f, false},
                                           FacingCase{-90.1f, false}, FacingCase{180, false}),
                         [](const auto& info) {
                             // 89.9 -> "Plus899", -90.1 -> "Minus901"
                             float y = info.param.yaw;
                             return std::string(y < 0 ? "Minus" : "Plus") +
                                    std::to_string(
                                        static_cast<int>(std::lround(std::fabs(y) * 10)));
                         });

TEST_F(DoorVolume, OneCharacterAtATimeAndOnlyOfTheRightTag) {
    ScriptedRider& stranger = Walk("Stranger", 0, "Untagged");
    EXPECT_FALSE(trigger->riderObject);
    EXPECT_FALSE(stranger.vehicleAssistant);
    ScriptedRider& first = Walk("First", 0);
    ScriptedRider& second = Walk("Second", 0);
    EXPECT_EQ(trigger->riderObject.get(), &first.gameObject());
    EXPECT_FALSE(second.vehicleAssistant) << "ignored while the first is tracked";
    first.transform().SetPosition({-30, 0, 0});
    world.Step(3);
    EXPECT_FALSE(trigger->riderObject) << "the first has left";
    EXPECT_EQ(first.vehicleAssistant.get(), car) << "a leaving rider keeps what it was given";
}

TEST_F(DoorVolume, TurningAwayTakesTheOfferBackFromAnIdleCharacterOnly) {
    ScriptedRider& r = Walk("Walker", 0);
    ASSERT_EQ(r.vehicleAssistant.get(), car);
    r.transform().SetRotation(Quat::Euler(0, 180, 0));
    world.Step(2);
    EXPECT_FALSE(r.vehicleAssistant);
    // One already getting in keeps its assistant and its seat when the door volume still sees
    // it; here it is getting into the passenger seat of the other door.
    r.transform().SetRotation(Quat::identity);
    world.Step(2);
    ASSERT_TRUE(StartEnter(r, Entry("FrontRight")));
    world.Step(3);
    EXPECT_EQ(r.vehicleEntry, Entry("FrontRight"));
    r.transform().SetRotation(Quat::Euler(0, 180, 0));
    world.Step(2);
    EXPECT_EQ(r.vehicleAssistant.get(), car);
}

}  // namespace
}  // namespace sawari::test
