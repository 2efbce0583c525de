/*
 * Applies the target time scale when the inherited trigger fires.
 */
#include "riding/character/qvTimeScaleSMB.h"

#include "platform/core/Time.h"

namespace sawari {

void qvTimeScaleSMB::SetTimeScale() {
    Time::SetTimeScale(targetTimeScale);
    hasTriggered = false;
}

}  // namespace sawari
