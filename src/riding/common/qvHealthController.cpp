/*
 * Applies the change through the base class first, then passes the same amount to listeners.
 */
#include "riding/common/qvHealthController.h"

namespace sawari {

void qvHealthController::ChangeMaxHealth(int value) {
    HealthController::ChangeMaxHealth(value);
    onChangeMaxHealth.Invoke(static_cast<float>(value));
}

}  // namespace sawari
