/*
 * Reports the held state as a button, and as axisValue or 0 on an axis.
 */
#include "platform/packages/onscreen/OnScreenButton.h"

#include "platform/packages/onscreen/OnScreenInput.h"

namespace sawari {

void OnScreenButton::Report(OnScreenInput& input) {
    input.ReportButton(buttonName, held_);
    input.ReportAxis(axisName, held_ ? axisValue : 0.0f);
}

}  // namespace sawari
