/*
 * Checks how a motorcycle's head and brake lights react to riding, braking and the machine's
 * death. The fixture hangs both lights under a test machine, and the tests then act through the
 * machine's action state, brake inputs and death flag, or call a light directly, and read the
 * Light and LensFlare beside it. A last test puts a head light on an object with no motorcycle
 * above it.
 */
#include "riding/motorcycle/qvVehicleLight.h"

#include <gtest/gtest.h>

#include "platform/render/Light.h"
#include "riding/motorcycle/MachineFixture.h"

namespace sawari::test {
namespace {

class VehicleLights : public ::testing::Test {
protected:
    void SetUp() override {
        m = MakeMachine(world);
        rider = &world.Spawn<RecordingRider>("Rider");
        Scene::BuildScope build(world.scene());
        head = &LightObject<qvHeadLight>("HeadLight");
        brake = &LightObject<qvBrakeLight>("BrakeLight");
    }
    // Light and flare are added before T, so both are already on the object when T arrives.
    // LightOf and FlareOf dereference what they find, so they suit only objects that carry these
    // components.
    template <class T>
    T& LightObject(const std::string& name) {
        GameObject& g = world.Create(name, &m.root->transform());
        g.AddComponent<Light>().intensity = 2;  // as authored
        g.AddComponent<LensFlare>();
        return g.AddComponent<T>();
    }
    Light& LightOf(qvVehicleLight& l) { return *l.GetComponent<Light>(); }
    LensFlare& FlareOf(qvVehicleLight& l) { return *l.GetComponent<LensFlare>(); }

    TestWorld world;
    Machine m;
    RecordingRider* rider = nullptr;
    qvHeadLight* head = nullptr;
    qvBrakeLight* brake = nullptr;
};

TEST_F(VehicleLights, TheHeadLightComesOnWithTheRiderAndGoesOffWhenTheRideEnds) {
    world.Step();
    EXPECT_EQ(LightOf(*head).intensity, 0);  // dark until ridden
    rider->riderState = MotorcycleRiderState::Riding;
    m.vc->EnterActionState(rider);
    EXPECT_EQ(LightOf(*head).intensity, head->lightIntensity);
    EXPECT_EQ(FlareOf(*head).brightness, head->flareBrightness);
    m.vc->ExitActionState(false);
    // Coming on is checked straight after entering, but going dark is given five steps.
    world.Step(5);
    EXPECT_EQ(LightOf(*head).intensity, 0);

    head->isManual = true;  // the scene switches it now
    // The light is dark from the ride that just ended, so an entry that still switched it would
    // show.
    m.vc->EnterActionState(rider);
    EXPECT_EQ(LightOf(*head).intensity, 0);
}

TEST_F(VehicleLights, TheBrakeLightFollowsTheBrakeAboveItsBandAndTheFlareFades) {
    world.Step();
    struct Case {
        float brake;
        bool hand;
        bool lit;
        const char* why;
    } cases[] = {
        {0.2f, false, false, "exactly 0.2 is not braking"},
        {0.25f, false, true, "above the band"},
        {0, true, true, "the hand brake alone"},
        {0, false, false, "released"},
    };
    // One light goes through all rows in order, and the last row releases both brakes, so the fade
    // below starts from an unlit state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        m.vc->brakeInput = c.brake;
        m.vc->handBrakeInput = c.hand;
        brake->OnUpdate(0.016f);
        EXPECT_EQ(LightOf(*brake).intensity, c.lit ? brake->lightIntensity : 0);
    }
    // Braking starts: the flare rises from 0 by fadeSpeed·dt of the gap each frame.
    m.vc->brakeInput = 1;
    // 0.05 s closes half the gap: 0 to 0.5 of full brightness, then half of what remains, to 0.75.
    // A third fading step would give 0.875, so reaching full brightness below shows the immediate
    // mode skipping the fade.
    brake->OnUpdate(0.05f);
    EXPECT_NEAR(FlareOf(*brake).brightness, brake->flareBrightness * 0.5f, 1e-5f);
    brake->OnUpdate(0.05f);
    EXPECT_NEAR(FlareOf(*brake).brightness, brake->flareBrightness * 0.75f, 1e-5f);
    brake->useImmediateOnOff = true;
    brake->OnUpdate(0.05f);
    EXPECT_EQ(FlareOf(*brake).brightness, brake->flareBrightness);
}

TEST_F(VehicleLights, BothGoDarkForGoodWhenTheMachineDies) {
    world.Step();
    rider->riderState = MotorcycleRiderState::Riding;
    m.vc->EnterActionState(rider);
    // These references turn false once their component is destroyed, which the raw head and brake
    // pointers could not show.
    Ref<qvHeadLight> headRef = head;
    Ref<qvBrakeLight> brakeRef = brake;
    m.vc->SetIsDead(true);
    world.Step();
    EXPECT_FALSE(headRef);
    EXPECT_FALSE(brakeRef);
}

TEST_F(VehicleLights, SetLightOnADeadMachineSwitchesOff) {
    world.Step();
    m.vc->onDead.RemoveAllListeners();  // keep the light to look at it
    m.vc->SetIsDead(true);
    // Asks for light after death: the request must leave both intensity and flare at 0.
    head->SetLight(true);
    EXPECT_EQ(LightOf(*head).intensity, 0);
    EXPECT_EQ(FlareOf(*head).brightness, 0);
}

TEST(VehicleLight, ALightOffAMotorcycleKeepsItsAuthoredIntensity) {
    TestWorld world;
    GameObject& lamp = world.Create("StreetLamp");
    lamp.AddComponent<Light>().intensity = 3;
    auto& light = lamp.AddComponent<qvHeadLight>();
    world.Step(3);
    // Called by hand with no rider, since no motorcycle is there to raise it. The lamp has no
    // flare either, and its intensity must stay at 3 instead of going dark as a machine's light
    // does.
    light.OnStartAction(nullptr);
    EXPECT_EQ(lamp.GetComponent<Light>()->intensity, 3);
}

}  // namespace
}  // namespace sawari::test
