/*
 * Decides anew each frame whether the pointer is held, from the input gate, the count of shown
 * panels and the toggle key.
 */
#include "game/world/PointerCapture.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/input/Input.h"

namespace sawari {

void PointerCapture::Update() {
    const bool needed = Input::state().gated() || scene().System<PointerPanels>().shown > 0;
    if (needed != lastNeeded_) byHand_ = false;  // a panel came or went: the rule again
    lastNeeded_ = needed;
    if (!toggleKey.empty() && MenuInput::GetKeyDown(toggleKey)) byHand_ = !byHand_;
    // With nothing needing the cursor and no toggle, false == false holds it; a panel or the key
    // alone lets it go, and both together hold it again.
    wanted_ = needed == byHand_;
    Input::CapturePointer(wanted_);
}

void PointerCapture::OnDisable() {
    wanted_ = false;
    Input::CapturePointer(false);
}

void PointerCapture::RegisterFields(ComponentRegistry& r) {
    r.Register<FreesPointer>("FreesPointer");
    r.Register<PointerCapture>("PointerCapture").Field("toggleKey", &PointerCapture::toggleKey);
}

}  // namespace sawari
