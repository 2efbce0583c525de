#pragma once
#include "riding/character/qvStateTriggerSMB.h"

namespace sawari {

// Sets the game's time scale at its trigger. The scale stays changed after the state.
class qvTimeScaleSMB : public qvStateTriggerSMB {
public:
    float targetTimeScale = 1;

    virtual void SetTimeScale();

protected:
    void Fire(Animator&) override { SetTimeScale(); }
};

}  // namespace sawari
