#include "mission/tempark.h"

#include "mission/MissionAccess.h"
#include "mission/MissionText.h"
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

}  // namespace sawari
