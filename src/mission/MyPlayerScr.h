#pragma once
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/packages/character/ThirdPersonInput.h"
#include "platform/ui/Image.h"
#include "riding/character/qvThirdPersonMotor.h"

namespace sawari {

class ComponentRegistry;

// The player's side of the errand chain: stage sets, the showroom scene, the tagged volumes the
// player walks into, the cement bags, the tree, and the one way messages reach the screen.
class MyPlayerScr : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    static Ref<MyPlayerScr> Ins;  // the one controller, set when created

    Ref<ThirdPersonInput> tp;     // locked around the showroom scene
    Ref<qvThirdPersonMotor> tp2;  // stopped at the showroom door
    Ref<GameObject> PLCam;
    Ref<GameObject> cam2nd;
    Ref<Animator> playerAnim;
    Ref<Transform> playerObj;
    Ref<Transform> TargetPos;
    Ref<Transform> TargetPosNextDoor;
    Ref<GameObject> Manager;
    Ref<GameObject> PlayerUI;  // carries the on-foot controls' canvas
    Ref<GameObject> PlayerUI2;
    float CurrTime = 0;  // s since the showroom door
    bool EnteredToShowroom = false;
    Ref<GameObject> DeliverySideCam;  // held for the scene
    Ref<GameObject> Cardboard;
    Ref<Image> g;  // the dry tree's health bar
    Ref<Animator> CementIcon;
    std::vector<bool> CallOnce = std::vector<bool>(10, false);  // 0: "ParkOuter", 1: "Park"
    std::vector<Ref<GameObject>> CementBori;                    // bags at the godown
    Ref<GameObject> PlCementBori;                               // bag on the shoulder
    std::vector<Ref<GameObject>> CnCementBori;                  // bags in the cart
    Ref<GameObject> Mission2Sets;
    Ref<GameObject> Mission3Sets;
    Ref<GameObject> Mission4Sets;
    Ref<GameObject> Mission5Sets;
    int BoriCount = 0;
    int BoriUpCount = 0;  // held for the scene
    int Bal = 0;          // 1 while a bag is carried
    Ref<GameObject> CementCartTip;
    Ref<GameObject> AxeButton;
    Ref<GameObject> Axe3D;
    Ref<GameObject> Log3d;
    Ref<Animator> Tree;
    float TreeHealth = 1;
    Ref<GameObject> Tree3D;
    Ref<GameObject> WoodCartTrigger;
    int NewMissionIndex = 0;  // held for the scene
    Ref<GameObject> cementdownmarker;
    Ref<Animator> JungleIcon;

    // Tunables, in s unless said.
    static constexpr int kShowroomEndSecond = 8;
    static constexpr int kBagsToCart = 4;
    static constexpr float kStrokeDamage = 0.1f;  // tree health per stroke
    static constexpr float kTreeFallsAt = 0.1f;   // health at or below which the tree falls

    // Registers at creation, not on waking: the scene may keep the object hidden for a while
    // (the opening sequence does), and the other scripts read it from their first frame.
    MyPlayerScr() { Ins = this; }

    // Hooks.
    void Update() override;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    // The player walked into or out of the volume carried by `volume`.
    void Entered(GameObject& volume);
    void Left(GameObject& volume);

    // Operations.
    std::string MessageSystem(const std::string& st);
    Routine MessageOffSystem(std::string st);
    void CutTree();
    void StartMissiom2();
    Routine camdisable();
    Routine showroomcamoff();
    Routine DelayAnim();

private:
    void ShowStageSets();
    void EndShowroomScene();
    void EnterShowroom();
    void PickUpBag();
    void PutBagInCart();
    void FellTree();
    void SetPlayerUiCanvas(bool on);
    void MovePlayerTo(const Ref<Transform>& target, const char* field, bool withRotation);
    GameObject* Bag(const std::vector<Ref<GameObject>>& bags, const char* field);
};

}  // namespace sawari
