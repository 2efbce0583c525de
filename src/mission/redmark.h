#pragma once
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "riding/character/qvThirdPersonInput.h"

namespace sawari {

class ComponentRegistry;

// The garage site: hands out the spade, then builds the garage one press at a time.
class redmark : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    Ref<GameObject> VehControls;
    Ref<GameObject> Khudal;        // the spade in the player's hand
    Ref<GameObject> KhudalButton;  // bound to BuildGarage
    Ref<Animator> Player;
    Ref<GameObject> RedMark;   // with a renderer and a box collider
    float BuildGarageSet = 1;  // work left
    Ref<GameObject> GarageSet1;
    Ref<GameObject> GarageSet2;
    Ref<GameObject> GarageSet3;
    Ref<qvThirdPersonInput> tpInput;
    Ref<Image> I;           // the building progress bar
    float BuildHealth = 0;  // progress shown on the bar

    // Single-precision thresholds on BuildGarageSet.
    static constexpr float kWorkPerPress = 0.05f;
    static constexpr float kFirstStageLow = 0.7f, kFirstStageHigh = 0.75f;
    static constexpr float kSecondStageLow = 0.3f, kSecondStageHigh = 0.35f;
    static constexpr float kBarDelay = 0.85f;  // s

    void OnTriggerEnter(Collider& other) override;
    void Entered(GameObject& other);
    // One stroke of building.
    void BuildGarage();
    Routine DelayBuild();

private:
    void SwitchCamera(const char* state);
};

}  // namespace sawari
