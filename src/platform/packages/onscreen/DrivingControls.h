#pragma once
// A ready set of on-screen car controls: a steering stick at the bottom left and throttle and
// brake pedals at the bottom right, on a canvas of their own that the game shows and hides.
#include <string>

namespace sawari {

class GameObject;
class OnScreenButton;
class OnScreenJoystick;
class Scene;
class Transform;

struct DrivingControlNames {
    std::string steerAxis = "Horizontal";
    std::string pedalAxis = "Vertical";  // throttle +1, brake -1
    std::string throttleButton = "Throttle";
    std::string brakeButton = "Brake";
};

struct DrivingControls {
    GameObject* root = nullptr;  // the canvas object
    OnScreenJoystick* stick = nullptr;
    OnScreenButton* throttle = nullptr;
    OnScreenButton* brake = nullptr;
};

DrivingControls CreateDrivingControls(Scene& scene, const std::string& name = "VehControls",
                                      const DrivingControlNames& names = {},
                                      Transform* parent = nullptr);

}  // namespace sawari
