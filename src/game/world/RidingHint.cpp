/*
 * Swaps the HUD's line of keys between two texts according to the player's motorcycle and car
 * riders, which are looked up once in Start and then polled each frame.
 */
#include "game/world/RidingHint.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "riding/boarding/qvVehicleRider.h"
#include "riding/common/MotorcycleRiderState.h"
#include "riding/rider/qvMotorcycleRider.h"

namespace sawari {

void RidingHint::Start() {
    if (Transform* p = player.get()) {
        motorcycle_ = p->gameObject().GetComponent<qvMotorcycleRider>();
        car_ = p->gameObject().GetComponent<qvVehicleRider>();
    }
}

void RidingHint::Update() {
    const qvMotorcycleRider* bike = motorcycle_.get();
    const qvVehicleRider* car = car_.get();
    // A rider that wasn't found counts as on foot. Any state but OnFoot counts as riding, so the
    // text changes before the player is seated.
    const int now = (bike && bike->riderState != MotorcycleRiderState::OnFoot) ||
                            (car && !car->IsRidingStateNone())
                        ? 1
                        : 0;
    // shown_ starts at -1, which matches neither value, so the first Update sets the text; after
    // that it is written only on a change.
    if (now == shown_) return;
    shown_ = now;
    if (Text* t = label.get()) t->text = now ? riding : onFoot;
}

void RidingHint::RegisterFields(ComponentRegistry& r) {
    r.Register<RidingHint>("RidingHint")
        .Reference("label", &RidingHint::label, "Text")
        .Reference("player", &RidingHint::player, "Transform")
        .Field("onFoot", &RidingHint::onFoot)
        .Field("riding", &RidingHint::riding);
}

}  // namespace sawari
