// The whole errand chain on one scene: bodies carrying tagged colliders are moved into the
// volumes in play order and the bound buttons are pressed, as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "MissionScene.h"
#include "mission/InsideGargeScr.h"
#include "mission/MissionText.h"
#include "mission/WoodCart.h"
#include "mission/bikesit.h"
#include "mission/cementcarttip.h"
#include "mission/logscr.h"
#include "mission/mission005pass.h"
#include "mission/redmark.h"
#include "mission/tempark.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "support/TempDir.h"

namespace sawari {
namespace {

using test::MissionScene;

const Vector3 kAway{0, 0, -200};  // m: clear of every volume

class ChainScene {
public:
    explicit ChainScene(test::TestWorld& w) : world(w), s(w) {
        Scene::BuildScope scope(world.scene());
        // The player's capsule on a kinematic body.
        GameObject& player = s.ctl->gameObject();
        player.AddComponent<Rigidbody>().isKinematic = true;
        player.AddComponent<CapsuleCollider>();
        player.transform().SetPosition(kAway);
        s.nextDoor->SetPosition({-40, 0, -40});  // outside every volume
        s.targetPos->SetPosition({-60, 0, -40});

        // The car: its body collider tagged "Car", the hitch point a child tagged "cartAttach".
        car = &Body("Car", "Car", {-100, 0, -100});
        GameObject& hitch = world.Create("Hitch", &car->transform());
        hitch.SetTag("cartAttach");
        hitch.transform().SetLocalPosition({0, 0, -1.5f});
        hitch.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        bikeDoor = &Body("BikeDoor", "BikeDoor", {-100, 0, 100});

        // Volumes of the player mission controller.
        for (const char* tag : {"ShowroomDoor", "ParkOuter", "Park", "gate", "CementUp",
                                "CementDown", "TreeEntry", "Tree"}) {
            Volume(tag, tag);
        }
        // Script volumes.
        GameObject& bikeVolume = Volume("BikeVolume");
        seat = &bikeVolume.AddComponent<bikesit>();
        seat->BikeButton = &s.Obj("BikeButton", false);
        GameObject& exitVolume = Volume("ShowroomExit");
        exitVolume.AddComponent<mission005pass>();

        GameObject& hitchVolume = Volume("CementCartTip");
        hitchVolume.SetActive(false);
        auto& tip = hitchVolume.AddComponent<cementcarttip>();
        tip.CarCart = &s.Obj("CarCart", false);
        tip.OldCart = &s.Obj("OldCart");
        s.ctl->CementCartTip = &hitchVolume;

        GameObject& logVolume = Volume("Log3d");
        logVolume.SetActive(false);
        auto& log = logVolume.AddComponent<logscr>();
        log.WoodLog = &logVolume;
        log.HeadLog = &s.Obj("HeadLog", false);
        s.ctl->Log3d = &logVolume;

        GameObject& cartVolume = Volume("WoodCartTrigger");
        cartVolume.SetActive(false);
        auto& cart = cartVolume.AddComponent<WoodCart>();
        cart.WoodCartBox = &s.Obj("WoodCartBox", false);
        cart.CartTrigger = &cartVolume;
        cart.MakeGarageSet = &s.Obj("MakeGarageSet", false);
        s.ctl->WoodCartTrigger = &cartVolume;

        GameObject& parkVolume = Volume("TempPark");
        auto& spot = parkVolume.AddComponent<tempark>();
        spot.VehControls = &s.Obj("CarControls");
        spot.TempPark = &parkVolume;
        GameObject& markVolume = Volume("RedMark");
        markVolume.SetActive(false);
        spot.RedMark = &markVolume;
        mark = &markVolume.AddComponent<redmark>();
        mark->VehControls = &s.Obj("VehControls", false);
        mark->Khudal = &s.Obj("Khudal", false);
        mark->KhudalButton = &s.Obj("KhudalButton", false);
        mark->Player = s.playerAnim;
        mark->RedMark = &markVolume;
        mark->GarageSet1 = &s.Obj("GarageSet1", false);
        mark->GarageSet2 = &s.Obj("GarageSet2", false);
        mark->GarageSet3 = &s.Obj("GarageSet3", false);
        mark->tpInput = s.input;
        mark->I = &s.Obj("BuildBar", false).AddComponent<Image>();

        GameObject& garageVolume = Volume("Garage");
        garage = &garageVolume.AddComponent<InsideGargeScr>();
        garage->MainCameraObj = &s.Obj("MainCamera");
        garage->SecondaryCamObj = &s.Obj("GarageCamera", false);
        garage->DrivoUI = &s.Obj("DrivoUI");

        // The buttons the scene binds.
        accept = &s.phonePanel->AddComponent<Button>();
        accept->onClick.AddListener(s.manager, &MissionMangerScript::PhoneAccept);
        axe = &s.ctl->AxeButton->AddComponent<Button>();
        axe->onClick.AddListener(s.ctl, &MyPlayerScr::CutTree);
        build = &mark->KhudalButton->AddComponent<Button>();
        build->onClick.AddListener(mark, &redmark::BuildGarage);
    }

    GameObject& Body(const char* name, const char* tag, const Vector3& at) {
        GameObject& g = world.Create(name);
        g.SetTag(tag);
        g.AddComponent<Rigidbody>().isKinematic = true;
        g.AddComponent<BoxCollider>().SetSize({1, 1, 1});
        g.transform().SetPosition(at);
        return g;
    }
    // A trigger box 4 m across, each in its own spot along +X, found by `key` (the tag for the
    // controller's volumes, else the name).
    GameObject& Volume(const char* key, const char* tag = nullptr) {
        GameObject& g = world.Create(tag ? std::string(key) + " volume" : std::string(key));
        volumes[key] = &g;
        if (!tag) tag = "Untagged";
        g.SetTag(tag);
        auto& box = g.AddComponent<BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({4, 4, 4});
        g.transform().SetPosition({20.0f * static_cast<float>(spots++), 0, 0});
        return g;
    }
    Vector3 At(const char* volume) {
        auto it = volumes.find(volume);
        if (it != volumes.end()) return it->second->transform().position();
        ADD_FAILURE() << "no volume " << volume;
        return kAway;
    }
    // Moves a body into a volume (or away) and lets the physics step notice.
    void Move(GameObject& body, const char* volume) {
        body.transform().SetPosition(volume ? At(volume) : kAway);
        world.Step(2);
    }
    void Walk(const char* volume) { Move(s.ctl->gameObject(), volume); }
    void Drive(const char* volume) { Move(*car, volume); }
    bool SetShown(int i) const { return s.sets[i]->activeSelf(); }

    test::TestWorld& world;
    MissionScene s;
    GameObject* car = nullptr;
    GameObject* bikeDoor = nullptr;
    std::map<std::string, GameObject*> volumes;
    bikesit* seat = nullptr;
    redmark* mark = nullptr;
    InsideGargeScr* garage = nullptr;
    Button* accept = nullptr;
    Button* axe = nullptr;
    Button* build = nullptr;
    int spots = 0;
};

struct Chain : ::testing::Test {
    test::TempDir dir;
    std::string file = dir / "settings.json";
    void SetUp() override { ASSERT_TRUE(PlayerPrefs::Open(file)); }
    void TearDown() override { PlayerPrefs::UseMemory(); }
};

TEST_F(Chain, FromThePhoneCallToTheGarageAndAcrossTwoRuns) {
    {
        test::TestWorld world;
        ChainScene c(world);
        MissionScene& s = c.s;

        // The phone: the reminder at 30 s, the ring at 54 s, the call.
        world.Simulate(30.1f);
        EXPECT_EQ(s.info->text, MissionText::kPickUpPhoneCall);
        EXPECT_FALSE(c.accept->Click());  // panel not up yet
        world.Simulate(24.1f);
        ASSERT_TRUE(c.accept->Click());
        world.Step();
        EXPECT_EQ(s.stage(), 0.5f);
        world.Simulate(7.1f);
        EXPECT_FALSE(s.phonePanel->activeSelf());
        EXPECT_TRUE(MissionScene::Plays(*s.showroomIcon, "O"));

        // The motorcycle's door near its volume offers the mount button.
        c.Move(*c.bikeDoor, "BikeVolume");
        EXPECT_TRUE(c.seat->BikeButton->activeSelf());
        c.Move(*c.bikeDoor, nullptr);
        EXPECT_FALSE(c.seat->BikeButton->activeSelf());

        // The showroom: locked for 8 s, then put outside the door.
        c.Walk("ShowroomDoor");
        EXPECT_TRUE(s.input->lockInput);
        world.Simulate(8.2f);
        EXPECT_FALSE(s.input->lockInput);
        EXPECT_NEAR(glm::distance(s.ctl->playerObj->position(), s.nextDoor->position()), 0, 1e-3f);
        world.Simulate(3);
        c.Walk("ShowroomExit");
        EXPECT_EQ(s.stage(), 1.0f);
        EXPECT_EQ(s.line(), MissionText::kGetBackToHome);
        EXPECT_EQ(world.scene().Find("ShowroomExit"), nullptr);
        EXPECT_TRUE(c.SetShown(0));

        // Home: the plot and the parking spot.
        c.Walk("ParkOuter");
        EXPECT_EQ(s.line(), MissionText::kParkYourCarInsidePlot);
        c.Walk("Park");
        EXPECT_EQ(s.stage(), 1.5f);
        EXPECT_EQ(s.line(), MissionText::kBuildYourGarage);
        EXPECT_TRUE(c.SetShown(1) && !c.SetShown(0));
        world.Simulate(5.1f);
        EXPECT_EQ(s.line(), MissionText::kGoAndTakeCementAndWoods);
        EXPECT_TRUE(s.Shown("Cardboard"));

        // The godown: four bags into the cart, then the hitch.
        c.Walk("gate");
        EXPECT_EQ(s.line(), MissionText::kPickUpAllCementBagsAndPutItInsideRedCart);
        for (int bag = 0; bag < 4; ++bag) {
            c.Walk("CementUp");
            EXPECT_TRUE(s.Shown("ShoulderBag"));
            c.Walk("CementDown");
        }
        EXPECT_FALSE(s.Shown("CementIcon"));  // left at the gate
        EXPECT_EQ(s.line(), MissionText::kAttachYourCarWithCart);
        EXPECT_TRUE(s.Shown("CementCartTip"));
        c.Drive("CementCartTip");
        EXPECT_EQ(s.stage(), 2.0f);
        EXPECT_EQ(s.line(), MissionText::kNowGoToJungleForWoods);
        EXPECT_TRUE(s.Shown("CarCart") && !s.Shown("OldCart"));
        EXPECT_TRUE(c.SetShown(2) && !c.SetShown(1));

        // The reminder follows the stage of its moment.
        s.manager->CurrTime = 29.9f;
        world.Simulate(0.2f);
        EXPECT_EQ(s.info->text, MissionText::kGoToJungleToTakeWoods);

        // The jungle: nine strokes fell the dry tree.
        c.Walk("TreeEntry");
        EXPECT_EQ(s.line(), MissionText::kFindAndCutOnlyDryTree);
        EXPECT_FALSE(c.axe->Click());  // not at the tree yet
        c.Walk("Tree");
        for (int stroke = 0; stroke < 8; ++stroke) ASSERT_TRUE(c.axe->Click());
        world.Simulate(1);
        EXPECT_TRUE(s.Shown("Tree3D"));
        ASSERT_TRUE(c.axe->Click());
        EXPECT_FALSE(s.Shown("Tree3D"));
        EXPECT_FALSE(c.axe->Click());  // the button went away with the tree
        EXPECT_EQ(s.line(), MissionText::kPutItInsideCart);

        // The log onto the head, then into the cart.
        c.Walk("Log3d");
        EXPECT_TRUE(s.Shown("HeadLog"));
        c.Walk("WoodCartTrigger");
        EXPECT_EQ(s.stage(), 2.5f);
        EXPECT_EQ(s.line(), MissionText::kNowGetBackToHome);
        EXPECT_TRUE(s.Shown("WoodCartBox") && s.Shown("MakeGarageSet") && !s.Shown("HeadLog"));
        world.Step();
        EXPECT_TRUE(c.SetShown(3) && !c.SetShown(2));

        // The garage site: the car to the parking spot, the player to the red mark, twenty presses.
        c.Walk(nullptr);
        c.Drive("TempPark");
        EXPECT_EQ(s.line(), MissionText::kGoToRedMark);
        EXPECT_TRUE(s.Shown("RedMark"));
        c.Drive(nullptr);
        EXPECT_FALSE(c.build->Click());
        c.Walk("RedMark");
        EXPECT_EQ(s.camera->currentStateName(), "Far");
        EXPECT_FALSE(c.mark->gameObject().GetComponent<BoxCollider>()->enabled());
        for (int press = 0; press < 20; ++press) ASSERT_TRUE(c.build->Click()) << press;
        EXPECT_FALSE(c.build->Click());
        EXPECT_TRUE(s.Shown("GarageSet3") && !s.Shown("GarageSet1") && !s.Shown("GarageSet2"));
        EXPECT_EQ(s.line(), MissionText::kNowParkYourCarInsideGarage);
        EXPECT_EQ(s.camera->currentStateName(), "Default");
        EXPECT_EQ(s.stage(), 2.5f);

        // Parking inside: the garage camera for 5 s, and the visit counted.
        c.Drive("Garage");
        EXPECT_TRUE(s.Shown("GarageCamera") && !s.Shown("MainCamera"));
        world.Simulate(5.1f);
        EXPECT_TRUE(s.Shown("MainCamera") && s.Shown("DrivoUI") && !s.Shown("GarageCamera"));
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    }
    PlayerPrefs::UseMemory();  // the app ends; the next run opens the same file
    ASSERT_TRUE(PlayerPrefs::Open(file));
    {
        test::TestWorld world;
        ChainScene c(world);
        world.Step();
        EXPECT_EQ(c.garage->CallOnce, 1);
        EXPECT_EQ(c.s.stage(), 0.0f);  // the stage is not kept
        c.Drive("Garage");
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    }
}

}  // namespace
}  // namespace sawari
