#pragma once
#include <cstdint>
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
    float minDistance = 1.0f;      // m the wheel zooms in to
    float maxDistance = 6.0f;      // m the wheel zooms out to
    float yMinLimit = -40;         // degrees of pitch, looking up
    float yMaxLimit = 70;          // degrees of pitch, looking down
    // How soon and how fast the camera swings in behind a moving target in this state (a
    // vehicle's heading); below zero, the camera's own followDelay and followRate.
    float followDelay = -1;  // s
    float followRate = -1;   // 1/s
    // Degrees: the camera swings in only while the target moves within this angle of the view's
    // forward. A walker stepping sideways or back keeps the view; a vehicle turns it anywhere.
    float followAhead = 180;
};

// Orbits a target: yaw and pitch from the mouse or right stick, distance from the wheel,
// framing from named states, and pulled in along the line from the target through the pivot to
// the lens, so neither a wall nor a roof over the pivot ever comes between the camera and the
// target.
class ThirdPersonCamera : public Behaviour {
public:
    // Tunables.
    std::vector<ThirdPersonCameraState> states{ThirdPersonCameraState{}};
    Ref<Transform> target;
    float xMouseSensitivity = 3;  // degrees per unit of the look axis
    float yMouseSensitivity = 3;
    float zoomSpeed = 10;      // m per unit of the zoom axis
    float clipRadius = 0.2f;   // m, the ball that keeps the lens off walls
    int32_t cullingLayer = 1;  // layer mask of what the camera may not pass through
    float pullInSpeed = 40;    // m/s the camera comes back out once a wall is gone
    // m above the target's root where the wall check starts: inside the character's own body,
    // never inside a wall, so a pivot raised into a roof or a branch is caught too.
    float anchorHeight = 1.0f;
    // Swings in behind a target that moves faster than followSpeed (m/s) once the look input
    // has rested for followDelay (s): a rider sees the road ahead without steering the view.
    float followSpeed = 3;
    float followDelay = 1.5f;
    float followRate = 2;  // 1/s

    // Hooks.
    void Start() override;
    void LateUpdate() override;

    // Operations.
    // Switches to the named state; smooth blends toward it, otherwise it applies at once.
    // An unknown name keeps the present state.
    void ChangeState(const std::string& stateName, bool smooth);
    // Back to the first state ("Default").
    void ResetState();
    const std::string& currentStateName() const { return current_.name; }
    // The framing in use now (blending toward the chosen state).
    const ThirdPersonCameraState& framing() const { return current_; }
    const ThirdPersonCameraState* FindState(const std::string& stateName) const;
    // Look input: x turns (degrees × sensitivity), y tilts.
    void RotateCamera(float x, float y);
    // Wheel input: positive zooms in.
    void Zoom(float amount);
    // Yaw of the view (no pitch): the frame the character's movement is read in.
    Quaternion yawRotation() const { return Quat::Euler(0, yaw_, 0); }
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    // Distance from the pivot the camera sits at after the wall check, m.
    float currentDistance() const { return distance_; }
    // Point above the target the camera orbits.
    Vector3 pivot() const;
    // Sets the orbit at once (yaw and pitch in degrees).
    void SetOrbit(float yawDegrees, float pitchDegrees);

private:
    void Blend(float dt);
    // How far a ball of clipRadius travels from `from` along `direction` (unit) before it
    // meets something, up to `length`.
    float Clearance(const Vector3& from, const Vector3& direction, float length) const;
    ThirdPersonCameraState current_;
    ThirdPersonCameraState wanted_;
    bool initialised_ = false;
    bool orbitSet_ = false;
    float yaw_ = 0, pitch_ = 10;  // degrees
    float zoom_ = 0;              // m added to the state's distance by the wheel
    float distance_ = 0;          // m after the wall check
    float sinceLook_ = 0;         // s since the last look input
    Vector3 lastTarget_{0};
    bool hasLastTarget_ = false;
};

}  // namespace sawari
