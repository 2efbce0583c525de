#include "game/vehicles/CarBoardingParts.h"
#include "game/content/SharedPrefabs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/vehicles/CarTemplate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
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

}  // namespace
}  // namespace sawari
