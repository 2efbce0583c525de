#include "game/vehicles/CarBoardingParts.h"
#include "game/content/SharedPrefabs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/characters/HumanoidTemplate.h"
#include "game/vehicles/CarTemplate.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "riding/boarding/qvCarAssistant.h"
#include "riding/boarding/qvVehicleEntryTrigger.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// The seats' paths as the seated rider will follow them: from inside the door's volume to the
// seat, turning from facing the car to facing forward.
TEST(CarBoardingParts, EachSeatsPathRunsFromItsDoorVolumeIntoTheSeat) {
    test::TestWorld world;
    GameObject& car = world.scene().Instantiate(CarTemplate());
    auto* assistant = car.GetComponent<qvCarAssistant>();
    ASSERT_EQ(assistant->entryList.size(), 2u);
    for (const auto& entry : assistant->entryList) {
        SCOPED_TRACE(entry->entryName);
        ASSERT_EQ(entry->seatList.size(), 1u);
        const VehicleEntrySeat& seat = entry->seatList[0];
        Vector3 end = seat.spline.GetPoint(1);
        EXPECT_LT(Vec3::Distance(end, seat.seat->localPosition()), 0.01f);
        Transform* volume = car.transform().Find("DoorTrigger" + entry->entryName);
        ASSERT_NE(volume, nullptr);
        auto* box = volume->gameObject().GetComponent<BoxCollider>();
        Vector3 start = seat.spline.GetPoint(0) - volume->localPosition();
        EXPECT_LT(std::fabs(start.x), box->size().x * 0.5f);
        EXPECT_LT(std::fabs(start.z), box->size().z * 0.5f);
        EXPECT_NEAR(seat.enterRotationCurve.Evaluate(1), 0, 1e-4f) << "seated facing forward";
        EXPECT_NEAR(std::fabs(seat.enterRotationCurve.Evaluate(0)), 90, 1e-4f);
        EXPECT_NEAR(std::fabs(seat.exitRotationCurve.Evaluate(1)), 90, 1e-4f);
        EXPECT_TRUE(seat.cameraPivot);
        EXPECT_TRUE(entry->exitCheckPoint);
        EXPECT_GT(entry->doorOpenCurve.length(), 0);
        EXPECT_GT(entry->doorCloseCurve.length(), 0);
    }
    EXPECT_TRUE(assistant->entryList[0]->canDrive);
    EXPECT_FALSE(assistant->entryList[1]->canDrive);
    EXPECT_NE(car.transform().Find("DoorRearLeft"), nullptr);
    EXPECT_NE(car.transform().Find("DoorRearRight"), nullptr);
}

// Drawn bounds of a part of the car, in the car's frame (the car stands unturned at the origin).
Bounds PartBounds(GameObject& car, const char* part) {
    Transform* t = car.transform().Find(part);
    EXPECT_NE(t, nullptr) << part;
    return t ? t->gameObject().GetComponent<MeshRenderer>()->bounds() : Bounds{};
}

// Both seats hold a figure playing the seated clip inside the car as drawn: sitting on the
// cushion rather than in it, the head under the roof and above the backrest, the feet inside
// the body rather than under its floor.
TEST(CarBoardingParts, ASeatedFigureSitsInsideTheCarAsDrawn) {
    test::TestWorld world;
    GameObject& car = world.scene().Instantiate(CarTemplate());
    car.GetComponent<Rigidbody>()->isKinematic = true;  // no ground under it here
    const Bounds body = PartBounds(car, "Body");
    const Bounds roof = PartBounds(car, "Roof");
    const Bounds interior = PartBounds(car, "Interior");
    for (const char* name : {"SeatDriver", "SeatPassenger"}) {
        SCOPED_TRACE(name);
        Transform* seat = car.transform().Find(name);
        ASSERT_NE(seat, nullptr);
        GameObject& figure = world.scene().Instantiate(HumanoidTemplate());
        figure.transform().SetParent(seat, false);
        Animator& a = *figure.GetComponent<Animator>();
        AnimatorController c;
        AnimationLibrary::Shared().AddState(c.AddLayer("Base Layer"), "CarDriving");
        a.SetController(c);
        world.Step(10);
        float low = 1e9f, high = -1e9f;
        std::vector<MeshRenderer*> parts = figure.GetComponentsInChildren<MeshRenderer>();
        for (MeshRenderer* r : parts) {
            const Bounds b = r->bounds();
            low = std::min(low, b.center.y - b.extents.y);
            high = std::max(high, b.center.y + b.extents.y);
        }
        EXPECT_GT(low, body.center.y - body.extents.y + 0.02f) << "the feet under the floor";
        EXPECT_LT(high, roof.center.y + roof.extents.y) << "the head through the roof";
        // The backrests are the interior's highest part.
        EXPECT_GT(high, interior.center.y + interior.extents.y + 0.1f)
            << "hidden behind the backrest";
        world.scene().DestroyImmediate(figure);
    }
}

}  // namespace
}  // namespace sawari
