/*
 * Runs the building of the garage, from the player reaching the site to the finished set. Entered
 * shows the tool, button and progress bar and moves the camera to Far; each BuildGarage call then
 * takes work off BuildGarageSet and switches the visible set by the amount left. DelayBuild adds
 * the same share to BuildHealth a little later, so the bar trails the work.
 */
#include "mission/redmark.h"

#include "mission/MissionAccess.h"
#include "mission/MissionText.h"
#include "mission/SceneSwitches.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collider.h"

namespace sawari {

using namespace mission;

void redmark::SwitchCamera(const char* state) {
    qvThirdPersonInput* in = Need(tpInput, *this, "tpInput");
    if (!in) return;
    if (ThirdPersonCamera* cam = Need(in->tpCamera, *this, "tpInput.tpCamera")) {
        cam->ChangeState(state, true);
    }
}

void redmark::Entered(GameObject& other) {
    if (!other.CompareTag("Player")) return;
    SetShown(VehControls, true, *this, "VehControls");
    SetShown(Khudal, true, *this, "Khudal");
    SetShown(KhudalButton, true, *this, "KhudalButton");
    SetObjectShown(I, true, *this, "I");
    // Only the renderer and collider go; the mark's object stays active.
    if (GameObject* mark = Need(RedMark, *this, "RedMark")) {
        SetRendererEnabled(*mark, false);
        SetBoxColliderEnabled(*mark, false);
    }
    SwitchCamera("Far");
}

void redmark::BuildGarage() {
    // Starting from 1 and counting in exact arithmetic, press 5 leaves 0.75 and press 6 leaves
    // 0.7, both in the first window; presses 13 and 14 leave 0.35 and 0.3, and press 20 leaves 0.
    BuildGarageSet -= kWorkPerPress;
    StartCoroutine(DelayBuild());
    PlayState(Player, "cutanim", *this, "Player");
    // Between the windows no branch runs, so the set last shown stays.
    if (BuildGarageSet >= kFirstStageLow && BuildGarageSet <= kFirstStageHigh) {
        SetShown(GarageSet1, true, *this, "GarageSet1");
    }
    if (BuildGarageSet >= kSecondStageLow && BuildGarageSet <= kSecondStageHigh) {
        SetShown(GarageSet1, false, *this, "GarageSet1");
        SetShown(GarageSet2, true, *this, "GarageSet2");
    }
    if (BuildGarageSet <= 0) {
        SetShown(GarageSet1, false, *this, "GarageSet1");
        SetShown(GarageSet2, false, *this, "GarageSet2");
        SetShown(GarageSet3, true, *this, "GarageSet3");
        SwitchCamera("Default");
        SetShown(Khudal, false, *this, "Khudal");
        SetShown(KhudalButton, false, *this, "KhudalButton");
        SetObjectShown(I, false, *this, "I");
        ShowMessage(*this, MissionText::kNowParkYourCarInsideGarage);
    }
}

// Each press starts its own wait, so quick presses overlap and still add one step apiece. The last
// one can finish after the bar is hidden.
Routine redmark::DelayBuild() {
    co_await WaitForSeconds{kBarDelay};
    BuildHealth += kWorkPerPress;
    if (Image* bar = Need(I, *this, "I")) bar->fillAmount = BuildHealth;
}

void redmark::OnTriggerEnter(Collider& other) {
    Entered(other.gameObject());
}

void redmark::RegisterFields(ComponentRegistry& r) {
    r.Register<redmark>("redmark")
        .Reference("VehControls", &redmark::VehControls, "GameObject")
        .Reference("Khudal", &redmark::Khudal, "GameObject")
        .Reference("KhudalButton", &redmark::KhudalButton, "GameObject")
        .Reference("Player", &redmark::Player, "Animator")
        .Reference("RedMark", &redmark::RedMark, "GameObject")
        .Field("BuildGarageSet", &redmark::BuildGarageSet)
        .Reference("GarageSet1", &redmark::GarageSet1, "GameObject")
        .Reference("GarageSet2", &redmark::GarageSet2, "GameObject")
        .Reference("GarageSet3", &redmark::GarageSet3, "GameObject")
        .Reference("tpInput", &redmark::tpInput, "qvThirdPersonInput")
        .Reference("I", &redmark::I, "Image");
}

}  // namespace sawari
