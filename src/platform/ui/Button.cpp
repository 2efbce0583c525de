/*
 * Raises onClick through Click, which Update calls when the on-screen button named after this
 * object goes down; an unusable button ignores the press.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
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

void Button::Update() {
    if (Input::GetOnScreenButtonDown(gameObject().name())) Click();
}

}  // namespace sawari
