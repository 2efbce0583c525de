/*
 * Ends the drive when a collider tagged Car enters: the vehicle controls and the parking spot are
 * hidden, the red mark appears and the message names it as the next goal. Other tags return before
 * anything changes.
 */
#include "mission/tempark.h"

#include "mission/MissionAccess.h"
#include "mission/MissionText.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collider.h"

namespace sawari {

using namespace mission;

void tempark::Entered(GameObject& other) {
    if (!other.CompareTag("Car")) return;
    SetShown(VehControls, false, *this, "VehControls");
    SetShown(TempPark, false, *this, "TempPark");
    SetShown(RedMark, true, *this, "RedMark");
    ShowMessage(*this, MissionText::kGoToRedMark);
}

void tempark::OnTriggerEnter(Collider& other) {
    Entered(other.gameObject());
}

void tempark::RegisterFields(ComponentRegistry& r) {
    r.Register<tempark>("tempark")
        .Reference("VehControls", &tempark::VehControls, "GameObject")
        .Reference("TempPark", &tempark::TempPark, "GameObject")
        .Reference("RedMark", &tempark::RedMark, "GameObject");
}

}  // namespace sawari
