/*
 * Swaps the main camera and driving UI for a second camera when a car enters the trigger, and
 * swaps them back after a fixed wait. Start loads the stored count, which Entered raises and
 * writes back, so Start has to run before the first entry or the stored total would be
 * overwritten.
 */
#include "mission/InsideGargeScr.h"

#include <algorithm>
#include <limits>

#include "mission/SceneRefs.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/services/PlayerPrefs.h"

namespace sawari {

using namespace mission;

void InsideGargeScr::Start() {
    // A hand-edited file may say anything; a count of cars is never below zero.
    CallOnce = std::max(PlayerPrefs::GetInt(kCountKey, 0), 0);
}

void InsideGargeScr::Update() {
    Debug::Log(CallOnce);
}

void InsideGargeScr::Entered(GameObject& other) {
    // Anything not tagged "Car" changes neither the view nor the count.
    if (!other.CompareTag("Car")) return;
    SetShown(MainCameraObj, false, *this, "MainCameraObj");
    SetShown(DrivoUI, false, *this, "DrivoUI");
    SetShown(SecondaryCamObj, true, *this, "SecondaryCamObj");
    StartCoroutine(CamOff());
    if (CallOnce < std::numeric_limits<int>::max()) CallOnce += 1;  // stays at the top
    // Stored at each entry, not on shutdown.
    PlayerPrefs::SetInt(kCountKey, CallOnce);
}

// Mirrors the three switches in Entered; an object added there needs its opposite here, or it
// stays switched after the wait.
Routine InsideGargeScr::CamOff() {
    co_await WaitForSeconds{kGarageViewSeconds};
    SetShown(SecondaryCamObj, false, *this, "SecondaryCamObj");
    SetShown(MainCameraObj, true, *this, "MainCameraObj");
    SetShown(DrivoUI, true, *this, "DrivoUI");
}

void InsideGargeScr::OnTriggerEnter(Collider& other) {
    Entered(other.gameObject());
}

void InsideGargeScr::RegisterFields(ComponentRegistry& r) {
    r.Register<InsideGargeScr>("InsideGargeScr")
        .Reference("MainCameraObj", &InsideGargeScr::MainCameraObj, "GameObject")
        .Reference("SecondaryCamObj", &InsideGargeScr::SecondaryCamObj, "GameObject")
        .Reference("DrivoUI", &InsideGargeScr::DrivoUI, "GameObject");
}

}  // namespace sawari
