#include "mission/tempark.h"

#include "mission/MissionAccess.h"
#include "mission/MissionText.h"

namespace sawari {

using namespace mission;

void tempark::Entered(GameObject& other) {
    if (!other.CompareTag("Car")) return;
    SetShown(VehControls, false, *this, "VehControls");
    SetShown(TempPark, false, *this, "TempPark");
    SetShown(RedMark, true, *this, "RedMark");
    ShowMessage(*this, MissionText::kGoToRedMark);
}

}  // namespace sawari
