#pragma once
// The look of a vehicle's speed dial, readable at a glance: a dark disc with a tick ring, the
// speed in big figures over its unit, the gear letter above and a needle. Both vehicles' dials
// are built from it, in the same corner.
#include <memory>

#include "platform/math/Math.h"

namespace sawari {

class GameObject;
class RectTransform;
class Scene;
class Sprite;
class Text;
class Transform;

struct DialFace {
    GameObject* background = nullptr;  // shown while the vehicle is driven
    RectTransform* needle = nullptr;
    Text* speed = nullptr;
    Text* gear = nullptr;
};

// The dial's canvas in the bottom-right corner, its face under `background`.
GameObject& DialCanvas(Scene& scene, Transform& parent);
DialFace BuildDialFace(Scene& scene, Transform& canvas);

// Marks round the needle's sweep under `background`, one at each `step` of `top`, from
// `atRest` to `atTop` degrees, each named by its value / `per` ("Mark 3"), and `unit` under
// the gear: a needle over engine RPM then reads as the rev counter it is, not a second speed.
void AddDialScale(Scene& scene, GameObject& background, float atRest, float atTop, float top,
                  float step, float per, const char* unit);

// A white disc, tinted by the images that show it.
std::shared_ptr<Sprite> DiscSprite();

inline constexpr const char* kSpeedUnit = "कि.मी./घंटा  km/h";
inline constexpr const char* kRpmUnit = "आरपीएम ×1000  RPM ×1000";

}  // namespace sawari
