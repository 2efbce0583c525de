/*
 * Moves the errand chain forward from the volumes the player touches. Trigger callbacks hand the
 * touched object to Entered and Left, which branch on its tag, while Update shows the set that
 * fits the manager's stage and times the showroom scene. That scene has three parts: EnterShowroom
 * locks the player, camdisable swaps the cameras 3.2 s later, and EndShowroomScene gives control
 * back at second 8. BoriCount and Bal tie picking up a bag to dropping it; TreeHealth links
 * CutTree, DelayAnim and FellTree. The stage and the message line belong to MissionMangerScript,
 * so on-screen messages need that manager.
 */
#include "mission/MyPlayerScr.h"

#include "mission/MissionAccess.h"
#include "mission/MissionText.h"
#include "mission/SceneRefs.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/packages/fade/ScreenFade.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace sawari {

using mission::Need;
using mission::PlayState;
using mission::SetObjectShown;
using mission::SetShown;
using mission::TheManager;

Ref<MyPlayerScr> MyPlayerScr::Ins;

void MyPlayerScr::Update() {
    MissionMangerScript* m = TheManager(*this);
    if (m) Debug::Log(m->CurrMissionIndex);
    // ShowStageSets reads the manager's instance without a check of its own, so this test has to
    // come first.
    if (m) ShowStageSets();
    if (EnteredToShowroom) {
        // CurrTime starts counting at the door. It is not reset and EnteredToShowroom stays true,
        // so once second 8 has passed the scene does not end again.
        CurrTime += Time::deltaTime();
        if (static_cast<int>(CurrTime) == kShowroomEndSecond) EndShowroomScene();
    }
}

void MyPlayerScr::ShowStageSets() {
    float stage = MissionMangerScript::instance->CurrMissionIndex;
    // Picks the index of the set to show: stage 1.5 gives 1, so Mission3Sets is shown and the
    // other three are hidden. Stages outside the table, such as 0.5 or 3, give -1 and leave the
    // sets as they are.
    int shown = stage == 1 ? 0 : stage == 1.5f ? 1 : stage == 2 ? 2 : stage == 2.5f ? 3 : -1;
    if (shown < 0) return;
    const Ref<GameObject>* sets[] = {&Mission2Sets, &Mission3Sets, &Mission4Sets, &Mission5Sets};
    const char* names[] = {"Mission2Sets", "Mission3Sets", "Mission4Sets", "Mission5Sets"};
    for (int i = 0; i < 4; ++i) SetShown(*sets[i], i == shown, *this, names[i]);
}

void MyPlayerScr::SetPlayerUiCanvas(bool on) {
    GameObject* ui = Need(PlayerUI, *this, "PlayerUI");
    if (!ui) return;
    // Switches the Canvas component and not the object, so PlayerUI itself stays active.
    if (Canvas* c = ui->GetComponent<Canvas>()) {
        c->SetEnabled(on);
    } else {
        Debug::LogErrorOnce(this, "MyPlayerScr: PlayerUI has no Canvas");
    }
}

void MyPlayerScr::MovePlayerTo(const Ref<Transform>& target, const char* field, bool withRotation) {
    // Both references are looked up before either is tested, so that two missing fields are both
    // logged; the player moves only when both are set.
    Transform* player = Need(playerObj, *this, "playerObj");
    Transform* to = Need(target, *this, field);
    if (!player || !to) return;
    if (withRotation) {
        player->SetPositionAndRotation(to->position(), to->rotation());
    } else {
        player->SetPosition(to->position());
    }
}

void MyPlayerScr::EndShowroomScene() {
    ScreenFade::FadeIn(1);
    SetShown(PLCam, true, *this, "PLCam");
    MovePlayerTo(TargetPosNextDoor, "TargetPosNextDoor", true);
    SetShown(Manager, false, *this, "Manager");
    // The player camera is already on by now; cam2nd follows 3 s later, when showroomcamoff turns
    // it off.
    StartCoroutine(showroomcamoff());
    SetPlayerUiCanvas(true);
    SetShown(PlayerUI2, true, *this, "PlayerUI2");
    if (ThirdPersonInput* in = Need(tp, *this, "tp")) in->SetLockAllInput(false);
}

// Input is locked and the motor stopped before the fade starts. The camera swap and the move to
// TargetPos are left to camdisable, and setting EnteredToShowroom starts the clock in Update that
// later unlocks the input.
void MyPlayerScr::EnterShowroom() {
    if (ThirdPersonInput* in = Need(tp, *this, "tp")) in->SetLockAllInput(true);
    if (qvThirdPersonMotor* motor = Need(tp2, *this, "tp2")) motor->Stop();
    SetPlayerUiCanvas(false);
    SetShown(PlayerUI2, false, *this, "PlayerUI2");
    ScreenFade::FadeOut(2);
    StartCoroutine(camdisable());
    EnteredToShowroom = true;
}

void MyPlayerScr::Entered(GameObject& volume) {
    // Only the door and the parking spot need the manager; the other volumes work without it.
    MissionMangerScript* m = nullptr;
    if (volume.CompareTag("ShowroomDoor") || volume.CompareTag("Park")) m = TheManager(*this);
    // The showroom timer gives the input back only once, so a second entry of the door would
    // leave the player locked for good: the door acts on the first entry only.
    if (m && volume.CompareTag("ShowroomDoor") && m->CurrMissionIndex == 0.5f &&
        !EnteredToShowroom) {
        EnterShowroom();
    }
    if (volume.CompareTag("ParkOuter") && !CallOnce[0]) {
        CallOnce[0] = true;
        MessageSystem(MissionText::kParkYourCarInsidePlot);
    }
    // The flag is set only when the manager was found, so an entry without one does not use up the
    // step. The new stage makes the next Update show Mission3Sets.
    if (m && volume.CompareTag("Park") && !CallOnce[1]) {
        m->CurrMissionIndex = 1.5f;
        MessageSystem(MissionText::kBuildYourGarage);
        StartCoroutine(MessageOffSystem(MissionText::kGoAndTakeCementAndWoods));
        CallOnce[1] = true;
    }
    if (volume.CompareTag("CementUp")) {
        SetShown(cementdownmarker, true, *this, "cementdownmarker");
        // Bal keeps the player to one bag at a time: entering again with a bag on the shoulder
        // shows the marker but takes nothing.
        if (Bal == 0) PickUpBag();
    }
    if (volume.CompareTag("CementDown") && Bal == 1) PutBagInCart();
    if (volume.CompareTag("TreeEntry")) MessageSystem(MissionText::kFindAndCutOnlyDryTree);
    if (volume.CompareTag("Tree")) {
        SetShown(AxeButton, true, *this, "AxeButton");
        SetShown(Axe3D, true, *this, "Axe3D");
        SetObjectShown(g, true, *this, "g");
    }
    if (volume.CompareTag("gate")) {
        MessageSystem(MissionText::kPickUpAllCementBagsAndPutItInsideRedCart);
    }
}

void MyPlayerScr::Left(GameObject& volume) {
    if (volume.CompareTag("Tree")) {
        SetShown(AxeButton, false, *this, "AxeButton");
        SetShown(Axe3D, false, *this, "Axe3D");
    }
    if (volume.CompareTag("gate")) SetObjectShown(CementIcon, false, *this, "CementIcon");
}

GameObject* MyPlayerScr::Bag(const std::vector<Ref<GameObject>>& bags, const char* field) {
    // BoriCount counts from 1 and the lists from 0. A count of 0 would wrap to a huge size_t,
    // which the size test below turns into a logged nullptr.
    size_t index = static_cast<size_t>(BoriCount - 1);
    if (index >= bags.size()) {
        Debug::LogErrorOnce(
            this, Debug::Concat(name(), ": ", field, " holds fewer than ", kBagsToCart, " bags"));
        return nullptr;
    }
    return Need(bags[index], *this, field);
}

void MyPlayerScr::PickUpBag() {
    Bal = 1;
    // The count rises at pick-up and stays the same until the drop, so both steps use one index:
    // the third bag hides CementBori[2] here, and PutBagInCart then shows CnCementBori[2].
    BoriCount += 1;
    SetShown(PlCementBori, true, *this, "PlCementBori");
    // Past kBagsToCart the count still rises, but the bag lists are left alone.
    if (BoriCount >= 1 && BoriCount <= kBagsToCart) {
        if (GameObject* bag = Bag(CementBori, "CementBori")) bag->SetActive(false);
    }
}

void MyPlayerScr::PutBagInCart() {
    Bal = 0;
    SetShown(PlCementBori, false, *this, "PlCementBori");
    if (BoriCount >= 1 && BoriCount <= kBagsToCart) {
        if (GameObject* bag = Bag(CnCementBori, "CnCementBori")) bag->SetActive(true);
    }
    // Equality gives the hint once: a further drop needs another pick-up, which takes the count to
    // 5.
    if (BoriCount == kBagsToCart) {
        MessageSystem(MissionText::kAttachYourCarWithCart);
        SetShown(CementCartTip, true, *this, "CementCartTip");
    }
}

// Sets the text before showing the line, so that it does not appear with the old words. The text
// is logged and returned even when the manager or its line is missing.
std::string MyPlayerScr::MessageSystem(const std::string& st) {
    MissionMangerScript* m = TheManager(*this);
    Text* line = m ? Need(m->Messages1, *m, "Messages1") : nullptr;
    if (line) {
        line->text = st;
        line->gameObject().SetActive(true);
    }
    Debug::Log("[message] ", st);
    return st;
}

// The text is taken by value because the routine outlives the call that starts it: a reference to
// the caller's temporary string would dangle after the 5 s wait.
Routine MyPlayerScr::MessageOffSystem(std::string st) {
    co_await WaitForSeconds{5};
    MissionMangerScript* m = TheManager(*this);
    Text* line = m ? Need(m->Messages1, *m, "Messages1") : nullptr;
    if (line) {
        // Hidden and shown again so whatever the line does on showing runs again.
        line->gameObject().SetActive(false);
        line->text = st;
        line->gameObject().SetActive(true);
    }
    Debug::Log("[message] ", st);
    SetShown(Cardboard, true, *this, "Cardboard");
    PlayState(CementIcon, "O", *this, "CementIcon");
}

void MyPlayerScr::CutTree() {
    TreeHealth -= kStrokeDamage;
    StartCoroutine(DelayAnim());
    PlayState(playerAnim, "cutanim", *this, "playerAnim");
    // From a TreeHealth of 1, each stroke takes 0.1, so the ninth brings it to about 0.1 and fells
    // the tree. The scene can set another starting value, which changes the number of strokes.
    if (TreeHealth <= kTreeFallsAt) FellTree();
}

void MyPlayerScr::FellTree() {
    // Clearing the rest makes a DelayAnim still waiting write an empty bar.
    TreeHealth = 0;
    SetShown(Tree3D, false, *this, "Tree3D");
    SetShown(Log3d, true, *this, "Log3d");
    SetShown(AxeButton, false, *this, "AxeButton");
    SetShown(Axe3D, false, *this, "Axe3D");
    SetShown(WoodCartTrigger, true, *this, "WoodCartTrigger");
    SetObjectShown(JungleIcon, false, *this, "JungleIcon");
    SetObjectShown(g, false, *this, "g");
    MessageSystem(MissionText::kPutItInsideCart);
}

void MyPlayerScr::StartMissiom2() {
    // The stage is not changed here, so at stage 1, 2 or 2.5 the next ShowStageSets hides this set
    // again.
    SetShown(Mission3Sets, true, *this, "Mission3Sets");
}

// The middle of the showroom scene. The wait lets the fade-out started by EnterShowroom run before
// the cameras change, and it has to stay shorter than kShowroomEndSecond, or the closing steps
// would come before these.
Routine MyPlayerScr::camdisable() {
    co_await WaitForSeconds{3.2f};
    SetShown(PLCam, false, *this, "PLCam");
    SetShown(cam2nd, true, *this, "cam2nd");
    ScreenFade::FadeIn(3);
    MovePlayerTo(TargetPos, "TargetPos", true);
    SetShown(Manager, true, *this, "Manager");
    PlayState(playerAnim, "handshake", *this, "playerAnim");
    // Puts the player on the spot again after the handshake is started, this time leaving the
    // rotation alone.
    MovePlayerTo(TargetPos, "TargetPos", false);
}

Routine MyPlayerScr::showroomcamoff() {
    co_await WaitForSeconds{3};
    SetShown(cam2nd, false, *this, "cam2nd");
}

Routine MyPlayerScr::DelayAnim() {
    co_await WaitForSeconds{0.85f};
    PlayState(Tree, "Treehit", *this, "Tree");
    // Reads TreeHealth after the wait, not at the stroke, so a second stroke within 0.85 s already
    // counts in the first one's bar update.
    if (Image* bar = Need(g, *this, "g")) bar->fillAmount = TreeHealth;
}

void MyPlayerScr::OnTriggerEnter(Collider& other) {
    Entered(other.gameObject());
}

void MyPlayerScr::OnTriggerExit(Collider& other) {
    Left(other.gameObject());
}

void MyPlayerScr::RegisterFields(ComponentRegistry& r) {
    auto p = r.Register<MyPlayerScr>("MyPlayerScr");
    p.Reference("tp", &MyPlayerScr::tp, "ThirdPersonInput")
        .Reference("tp2", &MyPlayerScr::tp2, "qvThirdPersonMotor")
        .Reference("PLCam", &MyPlayerScr::PLCam, "GameObject")
        .Reference("cam2nd", &MyPlayerScr::cam2nd, "GameObject")
        .Reference("playerAnim", &MyPlayerScr::playerAnim, "Animator")
        .Reference("playerObj", &MyPlayerScr::playerObj, "Transform")
        .Reference("TargetPos", &MyPlayerScr::TargetPos, "Transform")
        .Reference("TargetPosNextDoor", &MyPlayerScr::TargetPosNextDoor, "Transform")
        .Reference("Manager", &MyPlayerScr::Manager, "GameObject")
        .Reference("PlayerUI", &MyPlayerScr::PlayerUI, "GameObject")
        .Reference("PlayerUI2", &MyPlayerScr::PlayerUI2, "GameObject")
        .Reference("DeliverySideCam", &MyPlayerScr::DeliverySideCam, "GameObject")
        .Reference("Cardboard", &MyPlayerScr::Cardboard, "GameObject")
        .Reference("g", &MyPlayerScr::g, "Image")
        .Reference("CementIcon", &MyPlayerScr::CementIcon, "Animator")
        .Reference("PlCementBori", &MyPlayerScr::PlCementBori, "GameObject")
        .Reference("Mission2Sets", &MyPlayerScr::Mission2Sets, "GameObject")
        .Reference("Mission3Sets", &MyPlayerScr::Mission3Sets, "GameObject")
        .Reference("Mission4Sets", &MyPlayerScr::Mission4Sets, "GameObject")
        .Reference("Mission5Sets", &MyPlayerScr::Mission5Sets, "GameObject")
        .Reference("CementCartTip", &MyPlayerScr::CementCartTip, "GameObject")
        .Reference("AxeButton", &MyPlayerScr::AxeButton, "GameObject")
        .Reference("Axe3D", &MyPlayerScr::Axe3D, "GameObject")
        .Reference("Log3d", &MyPlayerScr::Log3d, "GameObject")
        .Reference("Tree", &MyPlayerScr::Tree, "Animator")
        .Field("TreeHealth", &MyPlayerScr::TreeHealth)
        .Range(0, 1e6)
        .Reference("Tree3D", &MyPlayerScr::Tree3D, "GameObject")
        .Reference("WoodCartTrigger", &MyPlayerScr::WoodCartTrigger, "GameObject")
        .Reference("cementdownmarker", &MyPlayerScr::cementdownmarker, "GameObject")
        .Reference("JungleIcon", &MyPlayerScr::JungleIcon, "Animator");
    // Names run from CementBori.0 to CementBori.3, matching the indexes Bag derives from counts 1
    // to 4. The limit has to follow kBagsToCart: a fifth bag would have no registered slot.
    for (size_t i = 0; i < 4; ++i) {
        p.ReferenceAt("CementBori." + std::to_string(i), &MyPlayerScr::CementBori, i, "GameObject");
        p.ReferenceAt("CnCementBori." + std::to_string(i), &MyPlayerScr::CnCementBori, i,
                      "GameObject");
    }
}

}  // namespace sawari
