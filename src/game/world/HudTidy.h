#pragma once
// Keeps the HUD's lines current: a reminder under a new message is cleared (the next reminder
// comes with its timer), the board that comes with a message goes after a while, and once a car
// is parked in the finished garage the errand chain is over: its last message goes and the stage
// moves to the free ride, whose reminder the objective line then shows.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace sawari {

class InsideGargeScr;
class MissionMangerScript;
class Text;

class HudTidy : public Behaviour {
public:
    float boardSeconds = 8;  // s the board stays up
    static constexpr float kFreeRideStage = 3;

    Ref<Text> message;      // the mission message line
    Ref<Text> objective;    // the reminder line under it
    Ref<GameObject> board;  // shown beside a message (the cement and wood board)
    Ref<InsideGargeScr> garage;
    Ref<MissionMangerScript> manager;

    void Start() override;
    void LateUpdate() override;

private:
    std::string shownMessage_;
    bool messageShown_ = false;
    float boardShownFor_ = 0;
    int garageCount_ = -1;  // the garage's count when first seen shown
};

}  // namespace sawari
