/*
 * Shows the values its callers push in on texts, a needle and two sliders. InitilaizeEngineRPM has
 * to come before SetSpeed can move the needle, because the angle is worked out from the maximum
 * RPM stored there. A slider that is not set is skipped silently, while a missing text, needle or
 * background is logged once and the rest of the dial carries on.
 */
#include "riding/motorcycle/qvSpeedometer.h"

#include <algorithm>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "riding/common/TarnMath.h"

namespace sawari {

// The needle may already be gone when the scene is torn down.
void qvSpeedometer::OnDisable() {
    if (needleTransform) ResetRPMNeedle();
}

void qvSpeedometer::SetRange(Slider& slider, float max) {
    slider.maxValue = max;
    slider.SetValue(slider.value());  // back inside the new range
}

void qvSpeedometer::InitilaizeMaxHealth(float maxHealth) {
    if (!healthSlider) return;
    healthSlider->minValue = 0;
    // The range is set before the value, so that a full bar fits inside it.
    SetRange(*healthSlider, maxHealth);
    healthSlider->SetValue(maxHealth);
}

void qvSpeedometer::InitilaizeMaxStamina(float maxStamina) {
    if (!staminaSlider) return;
    staminaSlider->minValue = 0;
    SetRange(*staminaSlider, maxStamina);
    staminaSlider->SetValue(maxStamina);
}

void qvSpeedometer::InitilaizeEngineRPM(float minRPM, float maxRPM) {
    // Only the maximum enters the needle's angle: needleAngle.min stands for 0 RPM, not for
    // minRPM.
    engineRPM.min = minRPM;
    engineRPM.max = maxRPM;
    ResetRPMNeedle();
}

void qvSpeedometer::SetNeedle(float degrees) {
    if (!needleTransform) {
        Debug::LogErrorOnce(this, "qvSpeedometer '" + name() + "' has no needleTransform");
        return;
    }
    // The angle is set outright, not added to the current one, so repeated calls do not build up.
    needleTransform->transform().SetRotation(Quat::AngleAxis(degrees, Vec3::forward));
}

void qvSpeedometer::ResetRPMNeedle() {
    SetNeedle(needleAngle.min);
}

void qvSpeedometer::DisplaySpeedometer(bool enable) {
    if (!speedometerBG) {
        Debug::LogErrorOnce(this, "qvSpeedometer '" + name() + "' has no speedometerBG");
        return;
    }
    speedometerBG->SetActive(enable);
}

// The needle's angle is linear in RPM: with angles from 180 to -90 and a maximum of 10000, 5000
// RPM gives 45 degrees and 12000 runs on to -144.
void qvSpeedometer::SetSpeed(int speed, float rpm, int gear) {
    if (speedText)
        speedText->text = std::to_string(speed);
    else
        Debug::LogErrorOnce(this, "qvSpeedometer '" + name() + "' has no speedText");

    // Without a range the angle would divide by zero: the needle stays where it is.
    if (engineRPM.max != 0)
        SetNeedle(TarnMath::Remap(rpm, 0, engineRPM.max, needleAngle.min, needleAngle.max));
    else
        Debug::LogErrorOnce(this, "qvSpeedometer '" + name() + "' has no RPM range");

    // Checked last, so that a missing gear text does not hold back the speed or the needle.
    if (!gearText) {
        Debug::LogErrorOnce(this, "qvSpeedometer '" + name() + "' has no gearText");
        return;
    }
    // One letter, assigned as a character: GCC 12 warns wrongly on one-letter literals here.
    char letter = gear == 0 ? 'N' : (gear < 0 ? 'R' : 'D');
    gearText->text.assign(1, letter);
    gearText->color = gear == 0 ? neutralColor : (gear < 0 ? negativeColor : positiveColor);
}

void qvSpeedometer::OnChangeMaxHealth(float change) {
    // A maximum of 100 with a change of -30 becomes 70, and a larger loss stops at 0 so the range
    // cannot turn negative.
    if (healthSlider) SetRange(*healthSlider, std::max(healthSlider->maxValue + change, 0.0f));
}

void qvSpeedometer::OnChangedHealth(float health) {
    if (healthSlider) healthSlider->SetValue(health);
}

void qvSpeedometer::OnChangeMaxStamina(float maxStamina) {
    // Unlike the health event, this one carries the new maximum itself, so it replaces the old
    // one.
    if (staminaSlider) SetRange(*staminaSlider, maxStamina);
}

void qvSpeedometer::OnChangeStamina(float stamina) {
    if (staminaSlider) staminaSlider->SetValue(stamina);
}

// engineRPM is not offered here because InitilaizeEngineRPM overwrites it.
void qvSpeedometer::RegisterFields(ComponentRegistry& r) {
    using S = qvSpeedometer;
    r.Register<S>("qvSpeedometer")
        .Reference("speedometerBG", &S::speedometerBG, "GameObject")
        .Reference("needleTransform", &S::needleTransform, "RectTransform")
        .Reference("speedText", &S::speedText, "Text")
        .Reference("gearText", &S::gearText, "Text")
        .Reference("healthSlider", &S::healthSlider, "Slider")
        .Reference("staminaSlider", &S::staminaSlider, "Slider")
        .Field("needleAngle.min", &S::needleAngle, &qvFloatMinMax::min, "degrees")
        .Range(-360, 360)
        .Field("needleAngle.max", &S::needleAngle, &qvFloatMinMax::max, "degrees")
        .Range(-360, 360)
        .Field("positiveColor", &S::positiveColor)
        .Field("neutralColor", &S::neutralColor)
        .Field("negativeColor", &S::negativeColor);
}

}  // namespace sawari
