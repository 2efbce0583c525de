/*
 * Registers the empty marker components under their own class names; they get no fields here, and
 * their classes add no behaviour.
 */
#include "mission/MissionMarkers.h"

#include "platform/core/ComponentRegistry.h"

namespace sawari {

void RegisterMissionMarkers(ComponentRegistry& r) {
    r.Register<drytree>("drytree");
    r.Register<fadein>("fadein");
    r.Register<Mission>("Mission");
    r.Register<Mission2Scr>("Mission2Scr");
    r.Register<ParkColliScr>("ParkColliScr");
    r.Register<CollideNDestroy>("CollideNDestroy");
    r.Register<MissionReminder>("MissionReminder");
}

}  // namespace sawari
