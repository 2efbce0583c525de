#pragma once
// The mission singletons, logged once per script when the scene lacks them.
#include "mission/MissionMangerScript.h"
#include "mission/MyPlayerScr.h"
#include "mission/SceneRefs.h"

namespace sawari::mission {

inline MissionMangerScript* TheManager(const Component& who) {
    return Need(MissionMangerScript::instance, who, "MissionMangerScript.instance");
}

inline MyPlayerScr* ThePlayer(const Component& who) {
    return Need(MyPlayerScr::Ins, who, "MyPlayerScr.Ins");
}

// Writes a line through the player mission controller.
inline void ShowMessage(const Component& who, const char* text) {
    if (MyPlayerScr* p = ThePlayer(who)) p->MessageSystem(text);
}

inline void SetStage(const Component& who, float stage) {
    if (MissionMangerScript* m = TheManager(who)) m->CurrMissionIndex = stage;
}

}  // namespace sawari::mission
