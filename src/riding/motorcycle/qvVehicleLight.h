#pragma once
// The motorcycle's head light (on while ridden) and brake light (on while braking): each drives
// a light and a lens flare on its own object, and goes away when the machine dies.
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "riding/common/qvRidingBehaviour.h"

namespace sawari {

class GameObject;
class LensFlare;
class Light;
class qvMotorcycleInput;

class qvVehicleLight : public qvRidingBehaviour {
public:
    // The fields both lights register under their own names.
    static void AddFields(ComponentTypeBuilder<qvVehicleLight> b);
    bool useImmediateOnOff = false;  // the flare switches at once instead of fading
    float fadeSpeed = 10;            // per second
    float lightIntensity = 5;
    float flareBrightness = 1.5f;
    Ref<qvMotorcycleInput> vcInput;
    Ref<Light> vcLight;
    Ref<LensFlare> vcLensFlare;

    virtual bool IsActionEnabled() const { return isActionEnabled; }
    // True switches light and flare off, false on: callers then set the final intensity.
    virtual void SetIsActionEnabled(bool value);
    void Awake() override;
    void Start() override {}
    virtual void UpdateLensFlare(float deltaTime);

protected:
    bool isActionEnabled = false;
    void SetFlare(float brightness);
    void SetIntensity(float intensity);
};

class qvHeadLight : public qvVehicleLight {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);
    bool isManual = false;  // the scene switches it, not the rider

    void Start() override;
    void SetLight(bool activate);
    void OnStartAction(GameObject* player);
    void OnFinishAction(GameObject* player);
    void OnDead(GameObject* player);
};

class qvBrakeLight : public qvVehicleLight {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);
    void Start() override;
    virtual void OnUpdate(float deltaTime);
    void OnDead(GameObject* player);
};

}  // namespace sawari
