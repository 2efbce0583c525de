#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace sawari {

bool Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    onClick.Invoke();
    return true;
}

void Button::Update() {
    if (Input::GetOnScreenButtonDown(gameObject().name())) Click();
}

}  // namespace sawari
