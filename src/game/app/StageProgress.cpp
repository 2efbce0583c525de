/*
 * Saves the errand stage as it changes and can rebuild the world for a saved stage. LateUpdate
 * compares the mission manager's stage with the last one seen and writes startable values to
 * PlayerPrefs, where Stored reads them back. StartAt works in the other direction: it writes the
 * stage into the manager, then applies the results of the earlier errands in rising order. Those
 * blocks add up, so stage 3 runs through the ones for 1.5, 2 and 2.5 as well. Objects that are not
 * found are skipped.
 */
#include "game/app/StageProgress.h"

#include <string>

#include "mission/MissionMangerScript.h"
#include "mission/MyPlayerScr.h"
#include "mission/WoodCart.h"
#include "mission/cementcarttip.h"
#include "mission/cutscenemanager.h"
#include "mission/redmark.h"
#include "mission/tempark.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/PlayerPrefs.h"

namespace sawari {

namespace {
// Halves and whole numbers are exact in a float, which is why Startable can compare with ==. A
// stage such as 0.1 would need more care.
constexpr float kStages[] = {0.5f, 1, 1.5f, 2, 2.5f, 3};
constexpr float kCallSeconds = 8;   // past the call panel's 7 s
constexpr float kPlaySeconds = 60;  // past the ring at 54 s

// Only the first part of the path is matched against root objects; the rest goes to
// Transform::Find. "Mission2Sets/Parking spot" finds the root "Mission2Sets", then "Parking spot"
// below it. A path without a slash returns the root itself.
GameObject* At(Scene& scene, const std::string& path) {
    const size_t slash = path.find('/');
    const std::string top = path.substr(0, slash);
    // A stage's set of objects is hidden until its errand: Scene::Find sees only shown ones.
    GameObject* root = nullptr;
    for (const auto& g : scene.objects()) {
        if (g && !g->destroying() && !g->transform().parent() && g->name() == top) {
            root = g.get();
            break;
        }
    }
    if (!root || slash == std::string::npos) return root;
    Transform* t = root->transform().Find(path.substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
}

void Show(const Ref<GameObject>& g, bool shown) {
    if (GameObject* o = g.get()) o->SetActive(shown);
}

void ShowAnimated(const Ref<Animator>& a, bool shown) {
    if (Animator* anim = a.get()) anim->gameObject().SetActive(shown);
}

void Pulse(const Ref<Animator>& a) {
    if (Animator* anim = a.get()) anim->Play("O");
}

// The car where the plot's parking spot is, as the car errand leaves it.
void ParkCarAtHome(Scene& scene) {
    GameObject* car = scene.Find("Car");
    GameObject* spot = At(scene, "Mission2Sets/Parking spot");
    if (!car || !spot) return;
    Vector3 at = spot->transform().position();
    // Keeps the car's own height and takes only x and z from the spot. The car's rotation is left
    // alone.
    at.y = car->transform().position().y;
    car->transform().SetPosition(at);
}
}  // namespace

bool StageProgress::Startable(float stage) {
    for (float s : kStages) {
        if (stage == s) return true;
    }
    return false;
}

bool StageProgress::Stored(float& stage) {
    // A missing key reads as 0, which is not a startable stage, so an empty store gives false.
    stage = PlayerPrefs::GetFloat(kStageKey, 0);
    return Startable(stage);
}

void StageProgress::LateUpdate() {
    MissionMangerScript* m = MissionMangerScript::instance.get();
    // stored_ starts at -1, so the first stage seen counts as a change. Later frames on the same
    // stage write nothing.
    if (!m || m->CurrMissionIndex == stored_) return;
    stored_ = m->CurrMissionIndex;
    // Stage 0 is remembered but not saved, so a new run keeps the older entry until it reaches
    // 0.5. From then on the entry follows this run, even when that is a lower stage.
    if (!Startable(stored_)) return;
    PlayerPrefs::SetFloat(kStageKey, stored_);
    PlayerPrefs::Save();
}

void StageProgress::StartAt(Scene& scene, float stage) {
    if (!Startable(stage)) return;
    Debug::Log("Continuing at stage ", stage);
    if (cutscenemanager* opening = scene.FindObjectOfType<cutscenemanager>(true)) {
        opening->time = kOpeningEnd;
    }
    if (MissionMangerScript* m = scene.FindObjectOfType<MissionMangerScript>(true)) {
        m->IsPhoneAccept = true;
        m->CallDuration = kCallSeconds;
        m->NewT = kPlaySeconds;
        m->CurrMissionIndex = stage;
        // An icon pulses only at the stage that leads to it. Later stages hide it, and the cement
        // and jungle icons below follow the same pattern.
        if (stage == 0.5f) {
            Pulse(m->ShowroomIcon);
        } else {
            ShowAnimated(m->ShowroomIcon, false);
        }
        // Called once the stage and timers are set, so that it works from the new values.
        m->Info();
    }
    MyPlayerScr* p = scene.FindObjectOfType<MyPlayerScr>(true);
    // An exact test, unlike the blocks below: only stage 1 begins at this door. At other stages
    // the player stays where the scene put it.
    if (p && stage == 1) {
        if (Transform* door = p->TargetPosNextDoor.get()) {
            p->transform().SetPositionAndRotation(door->position(), door->rotation());
        }
    }
    if (stage >= 1.5f) {
        ParkCarAtHome(scene);
        if (p) {
            p->CallOnce[0] = p->CallOnce[1] = true;  // the plot's messages are behind
            if (stage == 1.5f) Pulse(p->CementIcon);
        }
    }
    if (stage >= 2) {
        if (cementcarttip* hitch = scene.FindObjectOfType<cementcarttip>(true)) {
            Show(hitch->CarCart, true);
            Show(hitch->OldCart, false);
        }
        if (p) {
            p->BoriCount = 4;
            // Each bag exists twice: the CementBori set is hidden and the CnCementBori set shown
            // in its place.
            for (const Ref<GameObject>& bag : p->CementBori) Show(bag, false);
            for (const Ref<GameObject>& bag : p->CnCementBori) Show(bag, true);
            ShowAnimated(p->CementIcon, false);
            if (stage == 2) Pulse(p->JungleIcon);
        }
    }
    if (stage >= 2.5f) {
        if (WoodCart* cart = scene.FindObjectOfType<WoodCart>(true)) {
            Show(cart->WoodCartBox, true);
            Show(cart->CartTrigger, false);
            Show(cart->MakeGarageSet, true);
        }
        if (p) {
            p->TreeHealth = 0;
            Show(p->Tree3D, false);
            Show(p->Log3d, false);
            ShowAnimated(p->JungleIcon, false);
        }
    }
    if (stage >= 3) {
        if (redmark* mark = scene.FindObjectOfType<redmark>(true)) {
            Show(mark->GarageSet1, false);
            Show(mark->GarageSet2, false);
            Show(mark->GarageSet3, true);
            Show(mark->RedMark, false);
        }
        if (tempark* spot = scene.FindObjectOfType<tempark>(true)) Show(spot->TempPark, false);
    }
}

}  // namespace sawari
