#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace sawari {

// A bar between minValue and maxValue; value is kept inside the range.
class Slider : public Behaviour {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamps (and rounds with wholeNumbers); raises onValueChanged when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;

private:
    float Fit(float v) const;
    float value_ = 0;
};

}  // namespace sawari
