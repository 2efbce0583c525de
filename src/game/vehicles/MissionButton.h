#pragma once
// Binds the Button on the same object to one operation of the mission scripts by name, so the
// scene file says what each on-screen button does. The target is found when pressed: the
// singletons, or the first script of that type in the scene. "Mount" and "Board" get the
// player on the nearest motorcycle or into the nearest car door, as the enter key does;
// "BoardBoat" aboard the boat whose dock side the player stands on.
#include <string>

#include "platform/core/Component.h"

namespace sawari {

class ComponentRegistry;

class MissionButton : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    // "PhoneAccept", "PhoneEQClose", "Info", "CutTree", "StartMissiom2", "BuildGarage",
    // "ChangeView", "OpenBigmap", "CloseBigmap", "updateButton", "Mount", "Board", "BoardBoat".
    std::string action;
    // A key that presses the button while it is shown ("E" on the boarding prompts), so the
    // key a prompt names does what the prompt does wherever it shows. Empty: none.
    std::string key;

    void Awake() override;
    void Update() override;
    // Runs the action now; false (logged once) for an unknown name or a missing target.
    bool Press();
    // Whether the name is one of the actions above.
    static bool Known(const std::string& action);
};

}  // namespace sawari
