#pragma once
// The character's components a prefab or scene file may name; each class registers its own
// fields beside itself.
namespace sawari {

class ComponentRegistry;

void RegisterCharacterComponents(ComponentRegistry& registry);

}  // namespace sawari
