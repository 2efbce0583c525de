#pragma once
// A person of the world who is not the player, on the Humanoid template: dressed in its own
// look and playing one clip from when it is shown (a loop stands idly; a clip that ends holds
// its last pose).
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class ComponentRegistry;

class Bystander : public Behaviour {
public:
    static void RegisterFields(ComponentRegistry& registry);

    Color skin{0.78f, 0.58f, 0.44f, 1};
    Color shirt{0.85f, 0.25f, 0.2f, 1};
    Color trousers{0.2f, 0.26f, 0.42f, 1};
    Color shoes{0.12f, 0.1f, 0.09f, 1};
    Color hair{0.1f, 0.07f, 0.05f, 1};
    std::string clip = "idle";  // in assets/animations

    void Awake() override;
    void OnEnable() override;
};

}  // namespace sawari
