#pragma once
// Tells the input how the player gets about now (on foot, on the motorcycle, in the car, at the
// boat's helm), so a key bound for one of them moves that action only.
#include <string>
#include <vector>

#include "game/app/ControlActions.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class BoatBoarding;
class GameObject;
class qvMotorcycleRider;
class qvVehicleRider;

class ControlModeWatch : public Behaviour {
public:
    std::string playerTag = "Player";

    // Aboard a boat beats the car, the car beats the motorcycle; getting on or off counts as on.
    static ControlPage PageOf(bool aboardBoat, bool inCar, bool onMotorcycle);

    void Update() override;
    ControlPage page() const { return page_; }

private:
    void FindPlayer();
    Ref<GameObject> player_;
    Ref<qvMotorcycleRider> motorcycle_;
    Ref<qvVehicleRider> car_;
    std::vector<Ref<BoatBoarding>> boats_;
    double nextSearch_ = 0;  // s of unscaled time
    bool told_ = false;
    ControlPage page_ = ControlPage::OnFoot;
};

}  // namespace sawari
