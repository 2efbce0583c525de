#pragma once
// Getting aboard a boat from the dock and off again. While the player stands on foot in the
// volume (a box of `size` about this object, in its frame) `prompt` shows; Board() stands the
// player at `stand`, carried by the boat, its own moves locked, so the tilt steers the boat
// through `helm`, and the follow camera takes `cameraState`. `exitKey` gets the player off
// onto the landing: the stretch of `landingLength` along `landing`'s forward, centred on it,
// at the point beside the helm, while that lies within `landingReach` of it. Aboard,
// `aboardPanel` (the keys that steer) shows in place of `ashorePanel` (the keys on foot).
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class BoatHelm;
class ComponentRegistry;
class GameObject;
class Transform;

class BoatBoarding : public Behaviour {
public:
    static void RegisterFields(ComponentRegistry& registry);

    Ref<GameObject> prompt;
    Ref<Transform> stand;
    Ref<Transform> landing;
    Ref<BoatHelm> helm;
    Ref<GameObject> aboardPanel;
    Ref<GameObject> ashorePanel;
    Vector3 size{3, 2.5f, 5};  // m
    float landingLength = 0;   // m
    float landingReach = 6;    // m, across the water from the stand to the landing
    std::string exitKey = "Q";
    std::string cameraState = "Riding";
    std::string playerTag = "Player";

    void Update() override;

    // True when the player got aboard: on foot, free to move, in the volume.
    bool Board();
    // True when the player stepped off onto the landing.
    bool GetOff();
    bool aboard() const { return static_cast<bool>(rider_); }

private:
    GameObject* Player() const;
    Vector3 StepOffPoint() const;
    bool InVolume(const GameObject& player) const;
    void ShowPanels(bool aboard);
    Ref<GameObject> rider_;
    mutable Ref<GameObject> player_;  // the tagged player, kept once found
    bool ashoreShown_ = false;        // the on-foot panel was up when the player boarded
};

}  // namespace sawari
