#pragma once
// Makes an on-screen icon's "O" state visible: while the Animator beside it is in `state`, the
// Image beside it pulses between its own colour and full brightness, `rate` times a second.
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class Animator;
class ComponentRegistry;
class Image;

class IconPulse : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    std::string state = "O";
    float rate = 1.5f;  // pulses per second

    void Start() override;
    void Update() override;

private:
    // Kept once found: a component search per frame costs more than the pulse.
    Ref<Image> image_;
    Ref<Animator> animator_;
    Color base_{1, 1, 1, 1};
    float phase_ = 0;
};

}  // namespace sawari
