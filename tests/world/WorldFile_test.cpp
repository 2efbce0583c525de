#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/characters/Bystander.h"
#include "game/content/GameContent.h"
#include "game/vehicles/MissionButton.h"
#include "game/vehicles/WorldGrounds.h"
#include "game/world/Layers.h"
#include "mission/MissionMangerScript.h"
#include "mission/MyPlayerScr.h"
#include "mission/cutscenemanager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/HumanoidFigure.h"
#include "platform/ui/Button.h"
#include "riding/boarding/qvVehicleRider.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

constexpr const char* kWorld = "world/world.json";

// The mission scripts, by the names the world file gives them.
const std::set<std::string>& MissionScripts() {
    static const std::set<std::string> names = {"MissionMangerScript",
                                                "MyPlayerScr",
                                                "bikesit",
                                                "NewBehaviourScript",
                                                "mission005pass",
                                                "cementcarttip",
                                                "logscr",
                                                "WoodCart",
                                                "tempark",
                                                "redmark",
                                                "InsideGargeScr",
                                                "Deliveryceleb",
                                                "newscript",
                                                "cutscenemanager",
                                                "mapcam",
                                                "MiniMapSquare",
                                                "mapsys",
                                                "remote"};
    return names;
}

class WorldFile : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameLayers();
        result = content.loader.Load(world.scene(), kWorld);
    }
    GameObject* Find(const std::string& path) { return world.scene().Find(path); }
    GameContent content;
    TestWorld world;
    SceneLoadResult result;
};

TEST_F(WorldFile, LoadsWithoutAProblemOrAMissingAsset) {
    EXPECT_TRUE(result.ok()) << result.Report();
    EXPECT_TRUE(result.missingAssets.empty());
    world.Step(2);
    for (const std::string& line : world.log()) {
        EXPECT_EQ(line.find("is not set"), std::string::npos) << line;
        EXPECT_EQ(line.find("rror"), std::string::npos) << line;
    }
}

// Every reference field of every mission script in the world points at something, and every
// script the chain needs is there.
TEST_F(WorldFile, EveryReferenceOfEveryMissionScriptIsFilled) {
    ASSERT_TRUE(result.ok()) << result.Report();
    std::set<std::string> seen;
    int references = 0;
    for (const auto& object : world.scene().objects()) {
        for (const auto& c : object->components()) {
            const ComponentTypeInfo* type = content.registry.Find(*c);
            if (!type || !MissionScripts().count(type->name)) continue;
            seen.insert(type->name);
            for (const FieldInfo& f : type->fields) {
                if (f.type != FieldType::Reference) continue;
                ++references;
                EXPECT_NE(std::get<Object*>(f.get(*c)), nullptr)
                    << object->name() << ": " << type->name << "." << f.name;
            }
        }
    }
    EXPECT_EQ(seen, MissionScripts());
    EXPECT_GE(references, 90);
}

// Each tag a script or the player's controller tests is carried by some object.
TEST_F(WorldFile, EveryTagTheScriptsTestIsCarried) {
    ASSERT_TRUE(result.ok()) << result.Report();
    std::set<std::string> tags;
    for (const auto& object : world.scene().objects()) tags.insert(object->tag());
    for (const char* tag :
         {"BikeDoor", "CarDoor", "cartAttach", "Player", "Car", "Tree", "ShowroomDoor", "ParkOuter",
          "Park", "CementUp", "CementDown", "TreeEntry", "gate"}) {
        EXPECT_TRUE(tags.count(tag)) << tag;
    }
}

// Every on-screen button runs a known action.
TEST_F(WorldFile, EveryButtonIsBoundToAnAction) {
    ASSERT_TRUE(result.ok()) << result.Report();
    int buttons = 0;
    for (Button* b : world.scene().FindObjectsOfType<Button>(true)) {
        MissionButton* action = b->gameObject().GetComponent<MissionButton>();
        ASSERT_TRUE(action) << b->name();
        EXPECT_TRUE(MissionButton::Known(action->action)) << b->name() << ": " << action->action;
        ++buttons;
    }
    EXPECT_GE(buttons, 11);
}

// The opening hands over to the player's camera and the manager at 50 s, the phone rings 54 s
// later, the accept button moves the stage, and the stand-in walked through the showroom door
// is led through the handshake and out past the exit volume, which moves the stage to 1.
TEST_F(WorldFile, TheOpeningThePhoneAndTheShowroomPlayInTheWorld) {
    ASSERT_TRUE(result.ok()) << result.Report();
    auto* opening = world.scene().FindObjectOfType<cutscenemanager>();
    ASSERT_TRUE(opening);
    world.Step();
    EXPECT_TRUE(Find("Opening")->transform().Find("cam0")->gameObject().activeSelf());
    opening->time = 49.99f;
    world.Step(2);
    EXPECT_TRUE(Find("Player Camera")->activeSelf());
    EXPECT_FALSE(Find("Opening")->transform().Find("cam5")->gameObject().activeSelf());
    MissionMangerScript* manager = MissionMangerScript::instance.get();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->gameObject().activeInHierarchy());
    manager->NewT = 53.99f;
    world.Step(2);
    GameObject* call = &Find("Canvas")->transform().Find("Incoming call")->gameObject();
    ASSERT_TRUE(call->activeSelf()) << "the incoming call panel is not up";
    MissionButton* accept =
        call->transform().Find("Accept")->gameObject().GetComponent<MissionButton>();
    ASSERT_TRUE(accept);
    accept->gameObject().GetComponent<Button>()->onClick.Invoke();
    world.Step();
    EXPECT_EQ(manager->CurrMissionIndex, 0.5f);

    GameObject* player = Find("Player");
    player->transform().SetPosition({18.5f, 2, 29});  // inside the showroom door
    world.Step(2);
    MyPlayerScr* ctl = MyPlayerScr::Ins.get();
    ASSERT_TRUE(ctl);
    EXPECT_TRUE(ctl->EnteredToShowroom);
    world.Simulate(3.5f);
    EXPECT_TRUE(Find("Showroom")->transform().Find("Showroom camera")->gameObject().activeSelf());
    world.Simulate(5.0f);
    EXPECT_EQ(manager->CurrMissionIndex, 1.0f);
    EXPECT_TRUE(Find("Mission2Sets")->activeSelf());
}

// The people the world shows besides the player are the dressed figure, each in a look of its
// own; the showroom manager greets with the handshake when shown.
TEST_F(WorldFile, ItsPeopleWearLooksOfTheirOwn) {
    ASSERT_TRUE(result.ok()) << result.Report();
    EXPECT_EQ(world.scene().FindObjectOfType<HumanoidFigure>(true), nullptr);
    Transform* at = Find("Showroom")->transform().Find("Showroom manager");
    ASSERT_TRUE(at);
    GameObject* manager = &at->gameObject();
    manager->SetActive(true);
    world.Step();
    std::vector<Bystander*> people = world.scene().FindObjectsOfType<Bystander>();
    ASSERT_GE(people.size(), 3u);
    for (size_t i = 0; i < people.size(); ++i) {
        for (size_t j = i + 1; j < people.size(); ++j) {
            EXPECT_FALSE(people[i]->shirt == people[j]->shirt && people[i]->skin == people[j]->skin)
                << people[i]->gameObject().name() << " and " << people[j]->gameObject().name();
        }
    }
    Animator* a = manager->GetComponent<Animator>();
    ASSERT_TRUE(a && a->hasController());
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("handshake"));
}

// The player walks up the main street on "Vertical" with its feet on the asphalt, and a house's
// wall stops it.
TEST_F(WorldFile, ThePlayerWalksTheStreetAndAWallStopsIt) {
    ASSERT_TRUE(result.ok()) << result.Report();
    GameObject* player = Find("Player");
    player->transform().SetPosition({0.5f, 2.1f, -60});  // on the main street
    world.Simulate(1);
    const Vector3 start = player->transform().position();
    world.input().SetAxis("Vertical", 1);
    world.Simulate(2);
    world.input().SetAxis("Vertical", 0);
    world.Simulate(0.5f);
    Vector3 p = player->transform().position();
    Vector3 moved = p - start;
    moved.y = 0;
    EXPECT_GT(Vec3::Magnitude(moved), 3.0f) << "walked on";
    EXPECT_NEAR(p.y, 2.06f, 0.1f) << "on the asphalt, 6 cm over the flat town";
    // Walking west into the house at (-10, -50), 3.5 m deep: its wall stops the capsule.
    player->transform().SetPosition({-3, 2.1f, -50});
    world.Simulate(0.5f);
    world.input().SetAxis("Horizontal", -1);
    world.Simulate(4);
    world.input().SetAxis("Horizontal", 0);
    EXPECT_GT(player->transform().position().x, -6.5f - 0.35f);
}

// On foot the plot's parking spot moves the stage to 1.5, and four trips between the godown's
// bags and the red cart fill the cart and bring out its hitching volume.
TEST_F(WorldFile, TheCementErrandIsLaidOutInTheWorld) {
    ASSERT_TRUE(result.ok()) << result.Report();
    world.Step();
    MissionMangerScript* manager = MissionMangerScript::instance.get();
    ASSERT_TRUE(manager);
    manager->CurrMissionIndex = 1;
    world.Step(2);
    GameObject* player = Find("Player");
    auto visit = [&](const Vector3& at) {
        player->transform().SetPosition({0, 2, -80});  // out on the street first
        world.Step(2);
        player->transform().SetPosition(at);
        world.Step(2);
    };
    visit({-16, 2, -36});  // the parking spot
    EXPECT_EQ(manager->CurrMissionIndex, 1.5f);
    world.Step(2);
    ASSERT_TRUE(Find("Mission3Sets")->activeSelf());
    Transform& sets = Find("Mission3Sets")->transform();
    for (int bag = 0; bag < 4; ++bag) {
        SCOPED_TRACE(bag);
        visit({-60, 2, 26});  // the bag pile
        EXPECT_TRUE(player->transform().Find("Shoulder bag")->gameObject().activeSelf());
        visit({-60, 2, 8});  // the cart
        EXPECT_FALSE(player->transform().Find("Shoulder bag")->gameObject().activeSelf());
        EXPECT_TRUE(
            sets.Find("Old cart")->Find("Cart bags")->GetChild(bag)->gameObject().activeSelf());
    }
    for (int bag = 0; bag < 4; ++bag) {
        EXPECT_FALSE(sets.Find("Bags")->GetChild(bag)->gameObject().activeSelf());
    }
    EXPECT_TRUE(sets.Find("Cart hitch")->gameObject().activeSelf());
}

// Walking up to the motorcycle shows the mount button, up to the car's door the car button;
// walking away hides them again.
TEST_F(WorldFile, TheBoardingButtonsFollowThePlayersSensors) {
    ASSERT_TRUE(result.ok()) << result.Report();
    world.Step(2);
    GameObject* player = Find("Player");
    GameObject& mount = Find("Canvas")->transform().Find("Mount button")->gameObject();
    GameObject& car = Find("Canvas")->transform().Find("Car button")->gameObject();
    EXPECT_FALSE(mount.activeSelf());
    EXPECT_FALSE(car.activeSelf());
    player->transform().SetPosition(Find("Motorcycle")->transform().position());
    world.Step(3);
    EXPECT_TRUE(mount.activeSelf());
    Transform* door = Find("Car")->transform().Find("Door volume");
    player->transform().SetPosition(door->position() - Vector3(0, 0.9f, 0));
    world.Step(3);
    EXPECT_FALSE(mount.activeSelf());
    EXPECT_TRUE(car.activeSelf());
    player->transform().SetPosition({0, 2, -80});
    world.Step(3);
    EXPECT_FALSE(car.activeSelf());
}

// The world's lower bound lies below its sea floor, and a crate pushed under it comes back to
// where it last floated.
TEST_F(WorldFile, ABodyThatFallsBelowTheWorldIsPutBack) {
    ASSERT_TRUE(result.ok()) << result.Report();
    EXPECT_EQ(world.scene().System<PhysicsWorld>().lowerBound, -30.0f);
    world.Simulate(2);
    GameObject* crate = nullptr;
    for (Rigidbody* b : world.scene().FindObjectsOfType<Rigidbody>()) {
        if (b->gameObject().name() == "Crate") crate = &b->gameObject();
    }
    ASSERT_TRUE(crate);
    const Vector3 before = crate->transform().position();
    crate->transform().SetPosition(Vector3(before.x, -40, before.z));
    world.Step(2);
    EXPECT_GT(crate->transform().position().y, -10.0f);
    EXPECT_TRUE(world.Logged("fell below the lower bound"));
}

// The world's boat answers the tilt only while someone stands at its helm: full forward tilt
// held with the player on the street leaves it where it floats; with a helmsman it moves off.
// It used to answer the tilt keys (and the right stick, which turns the camera) at all times.
TEST_F(WorldFile, TheBoatAnswersTheTiltOnlyWithSomeoneAtItsHelm) {
    ASSERT_TRUE(result.ok()) << result.Report();
    GameObject* boat = Find("Boat");
    ASSERT_TRUE(boat);
    Transform* helm = boat->transform().Find("Helm");
    ASSERT_TRUE(helm) << "the world says where one steers it";
    world.Simulate(2);  // afloat
    auto drift = [&](bool manned) {
        GameObject* helmsman = nullptr;
        if (manned) {
            helmsman = &world.Create("Helmsman");
            helmsman->SetTag("Player");
            helmsman->AddComponent<Rigidbody>().isKinematic = true;
            helmsman->AddComponent<CapsuleCollider>();
        }
        Vector3 from = boat->transform().position();
        world.input().SetAcceleration({0, -1.6f, 0});  // the keyboard's full forward tilt
        for (int i = 0; i < 3 * 60; ++i) {
            if (helmsman) helmsman->transform().SetPosition(helm->position());
            world.Step();
        }
        world.input().SetAcceleration({0, -1, 0});
        if (helmsman) world.scene().Destroy(*helmsman);
        world.Simulate(3);  // it slows again
        Vector3 moved = boat->transform().position() - from;
        moved.y = 0;
        return Vec3::Magnitude(moved);
    };
    EXPECT_LT(drift(false), 0.5f) << "m with nobody at the helm";
    EXPECT_GT(drift(true), 5.0f) << "m with a helmsman";
}

}  // namespace
}  // namespace sawari::test

namespace sawari::test {
namespace {

// At the showroom car's driver door, E puts the player in the driver's seat, and the car's own
// camera takes the view; Q at a standstill gets the player out again.
TEST_F(WorldFile, ThePlayerGetsIntoTheShowroomCarAndOut) {
    ASSERT_TRUE(result.ok()) << result.Report();
    GameObject* player = Find("Player");
    auto* rider = player->GetComponent<qvVehicleRider>();
    ASSERT_TRUE(rider);
    // The driver's door is on the car's left: stand there facing the car, as a player would.
    GameObject* car = Find("Car");  // on the showroom's lot
    ASSERT_TRUE(car);
    const Transform& body = car->transform();
    player->transform().SetPositionAndRotation(body.TransformPoint({-1.4f, 0.05f, 0.05f}),
                                               Quat::LookRotation(body.right()));
    world.Simulate(1);
    world.input().TapKey("E");
    world.Simulate(6);
    EXPECT_NE(rider->VehicleRiderState(), VehicleRidingState::None) << "in the car";
    world.input().TapKey("Q");
    world.Simulate(6);
    EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::None) << "out again";
}

}  // namespace
}  // namespace sawari::test
