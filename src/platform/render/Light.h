#pragma once
// Scene lights: the sun (directional, the first enabled one lights and shadows the world),
// point lights, and spot lights such as head and brake lights.
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

enum class LightType { Directional, Point, Spot };

class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;      // m, point and spot
    float spotAngle = 30.0f;  // degrees, full cone
    bool shadows = false;     // the sun only
};

// A glow drawn over the picture where its object is seen (head and brake lights).
class LensFlare : public Behaviour {
public:
    Color color = Color::White();
    float brightness = 1.0f;
    float fadeSpeed = 3.0f;  // per second; kept for the game code that copies it
    float size = 0.6f;       // m, glow radius at brightness 1
};

}  // namespace sawari
