#pragma once
// The HUD's line of keys follows the player onto the motorcycle and into the car: the walking
// keys on foot, the driving keys while getting on, riding or seated (the boat swaps in a panel
// of its own).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class ComponentRegistry;
class Text;
class Transform;
class qvMotorcycleRider;
class qvVehicleRider;

class RidingHint : public Behaviour {
public:
    static void RegisterFields(ComponentRegistry& registry);

    Ref<Text> label;
    Ref<Transform> player;
    std::string onFoot;
    std::string riding;

    void Start() override;
    void Update() override;

private:
    Ref<qvMotorcycleRider> motorcycle_;
    Ref<qvVehicleRider> car_;
    int shown_ = -1;  // 0 on foot, 1 riding
};

}  // namespace sawari
