#include "mission/InsideGargeScr.h"

#include "mission/SceneRefs.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/services/PlayerPrefs.h"

namespace sawari {

using namespace mission;

void InsideGargeScr::Start() {
    CallOnce = PlayerPrefs::GetInt(kCountKey, 0);
}

void InsideGargeScr::Update() {
    Debug::Log(CallOnce);
}

void InsideGargeScr::Entered(GameObject& other) {
    if (!other.CompareTag("Car")) return;
    SetShown(MainCameraObj, false, *this, "MainCameraObj");
    SetShown(DrivoUI, false, *this, "DrivoUI");
    SetShown(SecondaryCamObj, true, *this, "SecondaryCamObj");
    StartCoroutine(CamOff());
    CallOnce += 1;
    PlayerPrefs::SetInt(kCountKey, CallOnce);
}

Routine InsideGargeScr::CamOff() {
    co_await WaitForSeconds{kGarageViewSeconds};
    SetShown(SecondaryCamObj, false, *this, "SecondaryCamObj");
    SetShown(MainCameraObj, true, *this, "MainCameraObj");
    SetShown(DrivoUI, true, *this, "DrivoUI");
}

void InsideGargeScr::OnTriggerEnter(Collider& other) {
    Entered(other.gameObject());
}

}  // namespace sawari
