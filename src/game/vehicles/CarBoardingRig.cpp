/*
 * Declares which figures of the rig can be set from data, with their units and bounds, and places
 * the built parts again when the component wakes. The class holds plain numbers; PlaceCarBoarding
 * turns them into positions, sizes, curves and paths. A new figure therefore needs a field, an
 * entry here and a use in that function.
 */
#include "game/vehicles/CarBoardingRig.h"

#include "game/vehicles/CarBoardingParts.h"
#include "platform/core/ComponentRegistry.h"

namespace sawari {

namespace {
// Positions may lie this far either way; sizes and distances run from 0 to it, as a negative one
// would have no meaning.
constexpr double kReach = 20;  // m: every point of the rig is on or near the car
}  // namespace

void CarBoardingRig::RegisterFields(ComponentRegistry& r) {
    using R = CarBoardingRig;
    // A Range belongs to the Field just before it, so a new field must not be put between the two.
    r.Register<R>("CarBoardingRig")
        .Field("doorOpenAngle", &R::doorOpenAngle, "degrees")
        .Range(0, 180)
        .Field("doorSeconds", &R::doorSeconds, "s")
        .Range(0.01, 10)
        .Field("frontHinge", &R::frontHinge, "m")
        .Range(-kReach, kReach)
        .Field("rearHinge", &R::rearHinge, "m")
        .Range(-kReach, kReach)
        .Field("seat", &R::seat, "m")
        .Range(-kReach, kReach)
        .Field("cameraPivot", &R::cameraPivot, "m")
        .Range(-kReach, kReach)
        .Field("exitCheck", &R::exitCheck, "m")
        .Range(-kReach, kReach)
        .List("seatPath", &R::seatPath,
              [](ListEntryBuilder<Vector3>& b) {
                  // An entry is a bare Vector3, so "point" reads and writes the whole entry rather
                  // than a member of it.
                  b.Property<Vector3>(
                       "point", [](const Vector3& p) { return p; },
                       [](Vector3& p, const Vector3& v) { p = v; }, "m")
                      .Range(-kReach, kReach);
              })
        .Field("doorVolumeCenter", &R::doorVolumeCenter, "m")
        .Range(-kReach, kReach)
        .Field("doorVolumeSize", &R::doorVolumeSize, "m")
        .Range(0, kReach)
        .Field("leftHandOnWheel", &R::leftHandOnWheel, "m")
        .Range(-kReach, kReach)
        .Field("rightHandOnWheel", &R::rightHandOnWheel, "m")
        .Range(-kReach, kReach)
        .Field("groundCasterOrigin", &R::groundCasterOrigin, "m")
        .Range(-kReach, kReach)
        .Field("groundCasterHalfExtents", &R::groundCasterHalfExtents, "m")
        .Range(0, kReach)
        .Field("groundCasterDistance", &R::groundCasterDistance, "m")
        .Range(0, kReach)
        .Field("crashCasterOrigin", &R::crashCasterOrigin, "m")
        .Range(-kReach, kReach)
        .Field("crashCasterHalfExtents", &R::crashCasterHalfExtents, "m")
        .Range(0, kReach)
        .Field("crashCasterDistance", &R::crashCasterDistance, "m")
        .Range(0, kReach)
        .Field("outsidePivot", &R::outsidePivot, "m")
        .Range(-kReach, kReach)
        .Field("outsidePivotPitch", &R::outsidePivotPitch, "degrees")
        .Range(-90, 90)
        .Field("doorHandleColor", &R::doorHandleColor)
        .Field("towPoint", &R::towPoint, "m")
        .Range(-kReach, kReach);
}

// The parts take copies of the figures: a change made after this shows only once PlaceCarBoarding
// is called again.
void CarBoardingRig::Awake() {
    PlaceCarBoarding(gameObject(), *this);
}

}  // namespace sawari
