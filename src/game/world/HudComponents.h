#pragma once
// The HUD's own components the world file names.
namespace sawari {

class ComponentRegistry;

void RegisterHudComponents(ComponentRegistry& registry);

}  // namespace sawari
