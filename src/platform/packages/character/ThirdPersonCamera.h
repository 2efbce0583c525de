#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace sawari {

// One named framing of the follow camera.
struct ThirdPersonCameraState {
    std::string name = "Default";
    float defaultDistance = 2.5f;  // m behind the target
    float height = 1.4f;           // m above the target's root
    float right = 0;               // m to the side
    float fov = 60;                // degrees
    float smooth = 6;              // blend rate toward this state, 1/s
};

// Follows a target from behind; the framing comes from named states.
class ThirdPersonCamera : public Behaviour {
public:
    // Tunables.
    std::vector<ThirdPersonCameraState> states{ThirdPersonCameraState{}};
    Ref<Transform> target;

    // Hooks.
    void LateUpdate() override;

    // Operations.
    // Switches to the named state; smooth blends toward it, otherwise it applies at once.
    // An unknown name keeps the present state.
    void ChangeState(const std::string& stateName, bool smooth);
    const std::string& currentStateName() const { return current_.name; }
    // The framing in use now (blending toward the chosen state).
    const ThirdPersonCameraState& framing() const { return current_; }
    const ThirdPersonCameraState* FindState(const std::string& stateName) const;

private:
    ThirdPersonCameraState current_;
    ThirdPersonCameraState wanted_;
    bool initialised_ = false;
};

}  // namespace sawari
