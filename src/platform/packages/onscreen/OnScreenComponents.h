#pragma once

namespace sawari {

class ComponentRegistry;

// The on-screen stick and button, for scene files.
void RegisterOnScreenComponents(ComponentRegistry& registry);

}  // namespace sawari
