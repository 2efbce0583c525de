/*
 * Runs the phone call that opens the errand chain and rewrites the objective line on a timer.
 * Update advances NewT, CallDuration and CurrTime, and compares each, truncated to whole seconds,
 * with a constant. PhoneAccept sets IsPhoneAccept, and the next Update then moves the stage from 0
 * to 0.5 and starts timing the call. CurrMissionIndex is shared: other scripts write it too, and
 * ReminderFor turns it into text.
 */
#include "mission/MissionMangerScript.h"

#include "mission/MissionText.h"
#include "mission/SceneRefs.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "riding/common/MotorcycleRiderState.h"
#include "riding/common/VehicleRidingState.h"
#include "riding/common/qvMotorcycleRiderLink.h"
#include "riding/common/qvVehicleRiderLink.h"

namespace sawari {

using mission::Need;
using mission::PlayState;
using mission::SetObjectShown;
using mission::SetShown;

Ref<MissionMangerScript> MissionMangerScript::instance;

void MissionMangerScript::Update() {
    float dt = Time::deltaTime();

    NewT += dt;
    // Truncation makes this true on each frame with NewT from 54 up to 55, so PhoneRing has to
    // bear repeated calls.
    if (static_cast<int>(NewT) == kPhoneRingSecond && CurrMissionIndex == 0) PhoneRing();

    if (IsPhoneAccept) {
        // This block runs on each frame after the call is accepted; the test for 0 keeps a later
        // stage from being pulled back to 0.5.
        if (CurrMissionIndex == 0) CurrMissionIndex = 0.5f;
        CallDuration += dt;
        int callSeconds = static_cast<int>(CallDuration);
        Debug::Log(callSeconds);
        if (callSeconds == kCallPanelSecond) {
            SetShown(PhoneAcceptEQ, false, *this, "PhoneAcceptEQ");
            PlayState(ShowroomIcon, "O", *this, "ShowroomIcon");
        }
    }

    CurrTime += dt;
    if (static_cast<int>(CurrTime) == kReminderSecond) {
        MissionReminderFun();
        // Starting again from 0 gives one reminder per 30 s instead of one on each frame of second
        // 30.
        CurrTime = 0;
    }
}

void MissionMangerScript::PhoneRing() {
    GameObject* panel = Need(PhoneAcceptEQ, *this, "PhoneAcceptEQ");
    if (!panel) return;
    if (!panel->activeSelf()) Debug::Log("[phone] ringing");
    panel->SetActive(true);
}

void MissionMangerScript::PhoneAccept() {
    IsPhoneAccept = true;
    Mission1();
}

namespace {
// On a saddle or a car's seat: an on-foot gesture there would stand the rider up out of it.
bool Seated(const Animator& player) {
    const GameObject& g = player.gameObject();
    if (const auto* bike = g.GetComponentInParent<qvMotorcycleRiderLink>();
        bike && bike->RiderState() != MotorcycleRiderState::OnFoot)
        return true;
    // A bike link that reports OnFoot does not settle the question, so the car link is still
    // asked.
    const auto* car = g.GetComponentInParent<qvVehicleRiderLink>();
    return car && car->VehicleRiderState() != VehicleRidingState::None;
}
}  // namespace

void MissionMangerScript::Mission1() {
    SetObjectShown(Messages1, true, *this, "Messages1");
    // An unset Player goes on to PlayState, which logs it.
    if (Player && Seated(*Player)) return;
    PlayState(Player, "Acceptcall", *this, "Player");
}

void MissionMangerScript::PhoneEQClose() {
    SetObjectShown(Messages1, false, *this, "Messages1");
}

// Halves such as 0.5 and 2.5 are exact in binary floating point, so == is reliable for these
// stages.
const char* MissionMangerScript::ReminderFor(float stage) {
    if (stage == 0) return MissionText::kPickUpPhoneCall;
    if (stage == 0.5f) return MissionText::kGoToShowroomWithBulletBike;
    if (stage == 1) return MissionText::kTakeYourNewCarToHome;
    if (stage == 1.5f) return MissionText::kPickUpCementBagsFromGodown;
    if (stage == 2) return MissionText::kGoToJungleToTakeWoods;
    if (stage == 2.5f) return MissionText::kMakeGarage;
    if (stage == 3) return MissionText::kTimeForARide;
    return nullptr;
}

void MissionMangerScript::Info() {
    const char* reminder = ReminderFor(CurrMissionIndex);
    // A stage without a reminder leaves the previous objective text in place.
    if (!reminder) return;
    Text* line = Need(InfoMessage, *this, "InfoMessage");
    if (!line) return;
    line->text = reminder;
    Debug::Log("[reminder] ", reminder);
}

void MissionMangerScript::MissionReminderFun() {
    Info();
}

void MissionMangerScript::RegisterFields(ComponentRegistry& r) {
    r.Register<MissionMangerScript>("MissionMangerScript")
        .Reference("PhoneAcceptEQ", &MissionMangerScript::PhoneAcceptEQ, "GameObject")
        .Reference("Player", &MissionMangerScript::Player, "Animator")
        .Field("CurrMissionIndex", &MissionMangerScript::CurrMissionIndex)
        .Reference("ShowroomIcon", &MissionMangerScript::ShowroomIcon, "Animator")
        .Reference("Messages1", &MissionMangerScript::Messages1, "Text")
        .Reference("InfoMessage", &MissionMangerScript::InfoMessage, "Text")
        .Reference("ReminderText", &MissionMangerScript::ReminderText, "Text");
}

}  // namespace sawari
