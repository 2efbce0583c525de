#pragma once
// Components that only mark scene objects for the scene's authors.
#include "platform/core/Component.h"

namespace sawari {

class ComponentRegistry;

class drytree : public Behaviour {};
class fadein : public Behaviour {};
class Mission : public Behaviour {};
class Mission2Scr : public Behaviour {};
class ParkColliScr : public Behaviour {};
class CollideNDestroy : public Behaviour {};
class MissionReminder : public Behaviour {};

// The markers by name, for the world file.
void RegisterMissionMarkers(ComponentRegistry& registry);

}  // namespace sawari
