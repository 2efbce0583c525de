#include "platform/ui/Button.h"

#include "platform/ui/ButtonClicks.h"

namespace sawari {

void Button::Awake() {
    scene().System<ButtonClicks>();
}

bool Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace sawari
