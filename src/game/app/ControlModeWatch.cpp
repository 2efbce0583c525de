/*
 * Works out on each update which control page the player is on and hands its name to the input as
 * the binding mode. Update calls FindPlayer while no player is held, then lets PageOf rank boat,
 * car and motorcycle. The input is told on the first update and after that on a change of page.
 */
#include "game/app/ControlModeWatch.h"

#include "game/vehicles/BoatBoarding.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "riding/boarding/qvVehicleRider.h"
#include "riding/common/MotorcycleRiderState.h"
#include "riding/rider/qvMotorcycleRider.h"

namespace sawari {

ControlPage ControlModeWatch::PageOf(bool aboardBoat, bool inCar, bool onMotorcycle) {
    if (aboardBoat) return ControlPage::Boat;
    if (inCar) return ControlPage::Car;
    if (onMotorcycle) return ControlPage::Motorcycle;
    return ControlPage::OnFoot;
}

void ControlModeWatch::FindPlayer() {
    // A scene without a player is searched again now and then, not every frame.
    const double now = scene().clock().unscaledTime;
    if (now < nextSearch_) return;
    nextSearch_ = now + 1;
    for (GameObject* g : scene().FindGameObjectsWithTag(playerTag)) {
        auto* bike = g->GetComponent<qvMotorcycleRider>();
        auto* car = g->GetComponent<qvVehicleRider>();
        // A tagged object with neither rider component is passed over, so the search goes on to
        // the next one.
        if (!bike && !car) continue;
        player_ = g;
        motorcycle_ = bike;
        car_ = car;
        break;
    }
    // The boats are gathered in the same search, even when no player turned up; inactive ones are
    // asked for too.
    boats_.clear();
    for (BoatBoarding* b : scene().FindObjectsOfType<BoatBoarding>(true)) boats_.emplace_back(b);
}

void ControlModeWatch::Update() {
    if (!player_) FindPlayer();
    bool aboard = false;
    for (const Ref<BoatBoarding>& b : boats_) {
        if (const BoatBoarding* boat = b.get(); boat && boat->aboard()) aboard = true;
    }
    const qvVehicleRider* car = car_.get();
    const qvMotorcycleRider* bike = motorcycle_.get();
    const ControlPage page = PageOf(aboard, car && !car->IsRidingStateNone(),
                                    bike && bike->riderState != MotorcycleRiderState::OnFoot);
    // page_ starts as OnFoot, so without told_ a player who begins on foot would never have the
    // mode set.
    if (told_ && page == page_) return;
    page_ = page;
    told_ = true;
    Input::SetBindingMode(ControlMode(page));
}

}  // namespace sawari
