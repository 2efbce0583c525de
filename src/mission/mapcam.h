#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class Transform;

// Holds the map camera 50 m above the player.
class mapcam : public Behaviour {
public:
    static constexpr float kHeight = 50;  // m

    Ref<Transform> followTransform;

    void FixedUpdate() override;
};

}  // namespace sawari
