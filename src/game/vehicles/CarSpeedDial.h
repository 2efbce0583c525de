#pragma once
// The car's speed dial: shown while someone drives the car (it has control and its engine
// runs), the speed in whole km/h, the gear as R, N (standing, throttle shut) or D and a needle over
// the engine's RPM on a marked scale in thousands.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class CarController;
class GameObject;
class RectTransform;
class Text;

class CarSpeedDial : public Behaviour {
public:
    float needleAtRest = 200;  // degrees at 0 RPM
    float needleAtTop = -20;   // degrees at topRPM
    float topRPM = 7000;
    static constexpr float kPressing = 0.05f;  // throttle at which a standing car shows D

    Ref<CarController> car;
    Ref<GameObject> background;
    Ref<RectTransform> needle;
    Ref<Text> speed;
    Ref<Text> gear;

    void LateUpdate() override;

private:
    int shownSpeed_ = -1;
    int shownGear_ = -2;
};

// Puts the dial on a car.
CarSpeedDial& AddCarSpeedDial(GameObject& carRoot);

}  // namespace sawari
