#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "game/app/AutoplayRun.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/Rider.h"
#include "game/content/GameContent.h"
#include "game/world/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/PlayerPrefs.h"
#include "riding/rider/qvMotorcycleRiderBasic.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// The world with the scripted player, whose lines are kept instead of printed.
class AutoplayWorld {
public:
    explicit AutoplayWorld(std::shared_ptr<InputBackend> device = nullptr) {
        PlayerPrefs::UseMemory();
        RegisterGameLayers();
        loaded = content.loader.Load(world.scene(), "world/world.json").ok();
        plan = LoadErrandPlan(content.loader, kErrandPlanFile);
        if (device) world.scene().System<InputSystem>().channel().backend = std::move(device);
        out = open_memstream(&buffer, &size);
        autoplay = &InstallAutoplay(world.scene(), plan.steps);
        autoplay->SetReporter(std::make_unique<AutoplayReporter>(out));
    }
    ~AutoplayWorld() {
        std::fclose(out);
        std::free(buffer);
    }
    std::string Printed() {
        std::fflush(out);
        return std::string(buffer, size);
    }
    GameObject* Find(const std::string& name) { return world.scene().Find(name); }
    // Plays until the scripted player ends or `seconds` pass.
    void PlayFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && Playing(); ++i) world.Step();
    }
    bool Playing() const { return autoplay->outcome() == AutoplayOutcome::Playing; }

    GameContent content;
    TestWorld world;
    bool loaded = false;
    ErrandPlan plan;
    Autoplay* autoplay = nullptr;
    std::FILE* out = nullptr;
    char* buffer = nullptr;
    size_t size = 0;
};

// The first errands on foot and on the motorcycle, from the start, without the phone.
std::vector<ErrandStep> ToTheShowroom(const std::vector<ErrandStep>& chain) {
    std::vector<ErrandStep> out;
    for (const ErrandStep& s : chain) {
        if (s.action == ErrandAction::PressWhenShown) continue;
        out.push_back(s);
        if (s.action == ErrandAction::Ride) break;
    }
    return out;
}

// Knocked over on the way, the rider gets off, walks back to the machine, gets on again and
// rides on to the showroom, saying so.
TEST(Autoplay, RecoversFromAnOverturnedMotorcycle) {
    AutoplayWorld w;
    ASSERT_TRUE(w.loaded);
    ASSERT_TRUE(w.plan.ok()) << w.plan.Report();
    w.autoplay->SetPlan(ToTheShowroom(w.plan.steps));
    GameObject* bike = w.Find("Motorcycle");
    ASSERT_TRUE(bike);
    auto* rider = w.Find("Player")->GetComponent<qvMotorcycleRiderBasic>();
    // Ride out onto the road for a few seconds.
    for (int i = 0; i < 60 * 40 && w.autoplay->stepName() != "ride to the showroom"; ++i) {
        w.world.Step();
    }
    ASSERT_EQ(w.autoplay->stepName(), "ride to the showroom") << w.Printed();
    w.world.Simulate(4);
    ASSERT_EQ(rider->RiderState(), MotorcycleRiderState::Riding);
    // Turn it over where it is: wheels up, the rider is thrown.
    Transform& t = bike->transform();
    t.SetPositionAndRotation(t.position() + Vector3(0, 1.2f, 0),
                             Quat::Euler({0, t.eulerAngles().y, 170}));
    if (auto* body = bike->GetComponent<Rigidbody>()) body->SetVelocity(Vector3(0));
    w.world.Simulate(1);
    EXPECT_NE(rider->RiderState(), MotorcycleRiderState::Riding) << "thrown off";
    w.PlayFor(120);
    EXPECT_EQ(w.autoplay->outcome(), AutoplayOutcome::Finished) << w.autoplay->reason() << "\n"
                                                                << w.Printed();
    EXPECT_NE(w.Printed().find("getting back on"), std::string::npos) << w.Printed();
    EXPECT_FALSE(Rider::Overturned(t));
    EXPECT_LT(Vec3::Magnitude(t.position() - Vector3(12.5f, 2, 29)), 3.0f) << "at the showroom";
}

// A key of the person's hands the controls over: the script lets go of everything it held,
// says so once and plays no further; the character then goes where the person pushes.
TEST(Autoplay, StopsCleanlyWhenThePersonTakesOver) {
    auto person = std::make_shared<ScriptedInput>();
    AutoplayWorld w(person);
    ASSERT_TRUE(w.loaded);
    ASSERT_TRUE(w.plan.ok()) << w.plan.Report();
    w.autoplay->SetPlan(ToTheShowroom(w.plan.steps));
    GameObject* player = w.Find("Player");
    w.world.Simulate(1.0f);
    ASSERT_EQ(w.autoplay->stepName(), "walk to the motorcycle");
    EXPECT_NE(Input::GetAxis("Vertical") + Input::GetAxis("Horizontal"), 0.0f) << "walking";
    // The person taps a key that means nothing on foot.
    person->TapKey("K");
    w.world.Step(2);
    EXPECT_EQ(w.autoplay->outcome(), AutoplayOutcome::TookOver);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::GetKey("LeftShift"));
    w.world.Simulate(1.0f);
    const Vector3 stood = player->transform().position();
    w.world.Simulate(2.0f);
    EXPECT_LT(Vec3::Magnitude(player->transform().position() - stood), 0.2f)
        << "nobody walks it on";
    // The person's own stick moves it.
    person->SetAxis("Vertical", 1);
    w.world.Simulate(1.5f);
    person->SetAxis("Vertical", 0);
    EXPECT_GT(Vec3::Magnitude(player->transform().position() - stood), 1.0f);
    const std::string printed = w.Printed();
    EXPECT_NE(printed.find("autoplay: the player took over"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("took over"), printed.rfind("took over")) << "said once";
}

}  // namespace
}  // namespace sawari::test
