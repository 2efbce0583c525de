#pragma once
// The vehicles' components a prefab or scene file may name; each class registers its own
// fields beside itself.
namespace sawari {

class ComponentRegistry;

void RegisterVehicleComponents(ComponentRegistry& registry);

}  // namespace sawari
