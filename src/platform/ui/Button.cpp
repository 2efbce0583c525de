#include "platform/ui/Button.h"

namespace sawari {

bool Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace sawari
