#pragma once
#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace sawari {

class ComponentRegistry;

// Holds the one mission stage, rings the phone and keeps the objective line's reminder fresh.
class MissionMangerScript : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    static Ref<MissionMangerScript> instance;  // the one manager, set when created

    Ref<GameObject> PhoneAcceptEQ;  // incoming-call panel with the accept button
    float CurrTime = 0;             // s: reminder timer
    Ref<Animator> Player;           // plays "Acceptcall"
    float CurrMissionIndex = 0;     // the stage: 0, 0.5, ... 3; compared by exact equality
    float CallDuration = 0;         // s since the call was accepted
    Ref<Animator> ShowroomIcon;
    float NewT = 0;  // s of play since the manager began updating
    bool IsPhoneAccept = false;
    Ref<Text> Messages1;     // the mission message line
    Ref<Text> InfoMessage;   // the objective line
    Ref<Text> ReminderText;  // held for the scene

    // Timers (whole seconds, truncated) against these, in s.
    static constexpr int kPhoneRingSecond = 54;
    static constexpr int kCallPanelSecond = 7;
    static constexpr int kReminderSecond = 30;

    // Registers at creation, not on waking: the scene may keep the object hidden for a while
    // (the opening sequence does), and the other scripts read it from their first frame.
    MissionMangerScript() { instance = this; }

    // Hooks.
    void Update() override;

    // Operations (the scene binds buttons to the public ones).
    void PhoneRing();
    void PhoneAccept();
    void Mission1();
    void PhoneEQClose();
    void Info();
    void MissionReminderFun();
    // The reminder of a stage; nullptr for a value outside the stage table.
    static const char* ReminderFor(float stage);
};

}  // namespace sawari
