#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "game/app/AutoplayRun.h"
#include "game/autoplay/Autoplay.h"
#include "game/content/GameContent.h"
#include "game/world/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/terrain/Terrain.h"
#include "riding/boarding/qvVehicleRider.h"
#include "riding/common/MotorcycleRiderState.h"
#include "riding/rider/qvMotorcycleRiderBasic.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The world as it starts, optionally with the scripted player on the first errands.
class CameraWorld {
public:
    CameraWorld() {
        PlayerPrefs::UseMemory();
        RegisterGameLayers();
        loaded = content.loader.Load(world.scene(), "world/world.json").ok();
        terrain = world.scene().FindObjectOfType<Terrain>();
    }
    // What is wrong with where the camera on screen stands: a wall, a roof or the ground
    // within `room` of the lens. Empty when it stands in the open.
    std::string Blocked(float room) {
        Camera* cam = Camera::Active(world.scene());
        if (!cam) return "no camera";
        Vector3 p = cam->transform().position();
        char at[160];
        std::snprintf(at, sizeof at, "%s at (%.1f, %.1f, %.1f), %.2f s",
                      cam->gameObject().name().c_str(), p.x, p.y, p.z, world.scene().clock().time);
        for (Collider* c : Physics::OverlapSphere(p, room, LayerMask::Of(GameLayer::Default),
                                                  QueryTriggerInteraction::Ignore)) {
            return std::string(at) + " is near " + c->gameObject().name();
        }
        float ground = 0;
        if (terrain && terrain->SampleHeight(p, ground) && p.y < ground + room) {
            return std::string(at) + " is near the ground";
        }
        return {};
    }
    GameObject* Find(const std::string& path) { return world.scene().Find(path); }

    static constexpr float kLens = 0.1f;  // m around a following camera that must be open
    // m around an authored shot: a fly-over that grazes a roof shows nothing but roof.
    static constexpr float kShotRoom = 2.0f;
    GameContent content;
    TestWorld world;
    bool loaded = false;
    Terrain* terrain = nullptr;
};

// Fly-over to the moment the manager shows and a little past: every shot stays in the open.
TEST(CameraClearance, TheOpeningFlyOverClearsEveryRoofAndWall) {
    CameraWorld w;
    ASSERT_TRUE(w.loaded);
    int faults = 0;
    for (int i = 0; i < 60 * 52 && faults < 5; ++i) {
        w.world.Step();
        std::string blocked = w.Blocked(CameraWorld::kShotRoom);
        if (!blocked.empty()) {
            ADD_FAILURE() << blocked;
            ++faults;
        }
    }
}

// The errands up to the showroom by motorcycle, after the opening and the call, steps from the
// shipped plan.
std::vector<ErrandStep> ToTheShowroom(const std::vector<ErrandStep>& chain) {
    std::vector<ErrandStep> out;
    for (const ErrandStep& s : chain) {
        out.push_back(s);
        if (s.action == ErrandAction::Ride) break;
    }
    return out;
}

// Riding through the town to the showroom: the camera never stands in a wall or a roof, frames
// the machine in the lower middle of the screen right after getting on, and has swung in behind
// it whenever the ride has gone straight for two seconds.
TEST(CameraClearance, TheRideCameraStaysInTheOpenAndSwingsBehindTheHeading) {
    CameraWorld w;
    ASSERT_TRUE(w.loaded);
    ErrandPlan plan = LoadErrandPlan(w.content.loader, kErrandPlanFile);
    ASSERT_TRUE(plan.ok()) << plan.Report();
    Autoplay& autoplay = InstallAutoplay(w.world.scene(), ToTheShowroom(plan.steps));
    autoplay.SetReporter(nullptr);
    GameObject* bike = w.Find("Motorcycle");
    ASSERT_TRUE(bike);
    auto* rider = w.Find("Player")->GetComponent<qvMotorcycleRiderBasic>();
    ASSERT_TRUE(rider);
    int faults = 0, framed = 0, straightChecks = 0;
    float ridden = 0;
    float straightFor = 0;
    float lastYaw = 0;
    for (int i = 0; i < 60 * 200 && autoplay.outcome() == AutoplayOutcome::Playing && faults < 5;
         ++i) {
        w.world.Step();
        if (rider->RiderState() != MotorcycleRiderState::Riding) continue;
        const float dt = 1.0f / 60.0f;
        ridden += dt;
        std::string blocked = w.Blocked(CameraWorld::kLens);
        if (!blocked.empty()) {
            ADD_FAILURE() << blocked;
            ++faults;
        }
        Camera* cam = Camera::Active(w.world.scene());
        ASSERT_TRUE(cam);
        Transform& t = bike->transform();
        if (ridden > 1.0f && ridden < 1.5f) {
            // Right after getting on, mouse untouched: the machine sits in the lower middle.
            Vector3 s =
                cam->WorldToScreenPoint(t.position() + Vector3(0, 0.7f, 0), kWidth, kHeight);
            EXPECT_GT(s.z, 0) << "in front of the camera";
            EXPECT_GT(s.x, kWidth / 3.0f);
            EXPECT_LT(s.x, kWidth * 2 / 3.0f);
            EXPECT_GT(s.y, kHeight * 0.1f) << "above the bottom edge";
            EXPECT_LT(s.y, kHeight * 0.5f) << "below the middle";
            ++framed;
        }
        float yaw = t.eulerAngles().y;
        float speed = 0;
        if (auto* body = bike->GetComponent<Rigidbody>()) speed = Vec3::Magnitude(body->velocity());
        straightFor =
            std::fabs(Mathf::DeltaAngle(yaw, lastYaw)) < 0.2f && speed > 4 ? straightFor + dt : 0;
        lastYaw = yaw;
        if (straightFor >= 2) {
            float camYaw = cam->transform().eulerAngles().y;
            EXPECT_LT(std::fabs(Mathf::DeltaAngle(camYaw, yaw)), 15.0f)
                << "behind the heading at " << w.world.scene().clock().time << " s";
            ++straightChecks;
        }
    }
    EXPECT_EQ(autoplay.outcome(), AutoplayOutcome::Finished) << autoplay.reason();
    EXPECT_GT(framed, 0) << "got on and rode";
    EXPECT_GT(straightChecks, 0) << "rode straight for a while";
}

// The plan's steps up to the first of `action`, from the start.
std::vector<ErrandStep> UpToFirst(const std::vector<ErrandStep>& chain, ErrandAction action) {
    std::vector<ErrandStep> out;
    for (const ErrandStep& s : chain) {
        out.push_back(s);
        if (s.action == action) break;
    }
    return out;
}

// Driving the new car home from the showroom, through the town's streets: the chase camera,
// pulled in where a wall or a house comes between it and the car, never stands inside one.
TEST(CameraClearance, TheChaseCameraStaysInTheOpenOnTheDriveHome) {
    CameraWorld w;
    ASSERT_TRUE(w.loaded);
    ErrandPlan plan = LoadErrandPlan(w.content.loader, kErrandPlanFile);
    ASSERT_TRUE(plan.ok()) << plan.Report();
    Autoplay& autoplay =
        InstallAutoplay(w.world.scene(), UpToFirst(plan.steps, ErrandAction::Drive));
    autoplay.SetReporter(nullptr);
    auto* rider = w.Find("Player")->GetComponent<qvVehicleRider>();
    ASSERT_TRUE(rider);
    int faults = 0;
    float driven = 0;
    for (int i = 0; i < 60 * 260 && autoplay.outcome() == AutoplayOutcome::Playing && faults < 5;
         ++i) {
        w.world.Step();
        VehicleRidingState seat = rider->VehicleRiderState();
        if (seat == VehicleRidingState::None || seat == VehicleRidingState::Enter ||
            seat == VehicleRidingState::Exit) {
            continue;
        }
        driven += 1.0f / 60.0f;
        std::string blocked = w.Blocked(CameraWorld::kLens);
        if (!blocked.empty()) {
            ADD_FAILURE() << blocked;
            ++faults;
        }
    }
    EXPECT_EQ(autoplay.outcome(), AutoplayOutcome::Finished) << autoplay.reason();
    EXPECT_GT(driven, 5) << "drove";
}

}  // namespace
}  // namespace sawari::test
