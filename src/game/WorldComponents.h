#pragma once
// The components the world file names: the mission scripts with their scene fields, the world's
// ground, roads, trees and helpers, the fade, the ocean and the stand-in player. Each class
// registers its own fields beside itself (`X::RegisterFields`); these lists collect them.
namespace sawari {

class ComponentRegistry;

void RegisterMissionComponents(ComponentRegistry& registry);
void RegisterWorldComponents(ComponentRegistry& registry);

}  // namespace sawari
