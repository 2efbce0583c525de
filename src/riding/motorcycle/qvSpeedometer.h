#pragma once
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "riding/common/qvFloatMinMax.h"
#include "riding/common/qvRidingBehaviour.h"

namespace sawari {

class ComponentRegistry;

// The motorcycle's dial: speed in whole km/h, RPM needle, gear letter, health and stamina bars.
// The motorcycle initialises it and pushes speed, RPM and gear while the engine runs.
class qvSpeedometer : public qvRidingBehaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    // Tunables.
    Ref<GameObject> speedometerBG;  // shown while the engine runs
    Ref<RectTransform> needleTransform;
    qvFloatMinMax needleAngle{180, -90, 0};  // degrees about Z at 0 RPM (min) and top RPM (max)
    qvFloatMinMax engineRPM{0, 0, 0};        // RPM range, copied from the motorcycle
    Ref<Text> speedText;
    Ref<Text> gearText;
    Ref<Slider> healthSlider;         // optional
    Ref<Slider> staminaSlider;        // optional
    Color positiveColor{0, 1, 0, 1};  // drive
    Color neutralColor{1, 1, 1, 1};   // neutral
    Color negativeColor{1, 0, 0, 1};  // reverse

    // Hooks.
    void OnDisable() override;

    // Operations (names as the motorcycle calls them).
    virtual void InitilaizeMaxHealth(float maxHealth);
    virtual void InitilaizeMaxStamina(float maxStamina);
    virtual void InitilaizeEngineRPM(float minRPM, float maxRPM);
    virtual void ResetRPMNeedle();
    virtual void DisplaySpeedometer(bool enable);
    // speed: km/h truncated; rpm: engine RPM (the needle is not clamped); gear: <0 R, 0 N, >0 D.
    virtual void SetSpeed(int speed, float rpm, int gear);

    // Listeners of the motorcycle's events.
    // The event carries the change of the maximum, so the bar's maximum moves by it.
    void OnChangeMaxHealth(float change);
    void OnChangedHealth(float health);
    void OnChangeMaxStamina(float maxStamina);
    void OnChangeStamina(float stamina);

private:
    void SetNeedle(float degrees);
    static void SetRange(Slider& slider, float max);
};

}  // namespace sawari
