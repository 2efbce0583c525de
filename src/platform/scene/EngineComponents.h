#pragma once

namespace sawari {
class ComponentRegistry;
// Registers the engine's components that scene files use: physics, rendering, audio, UI and
// the animator's tunables.
void RegisterEngineComponents(ComponentRegistry& registry);
}  // namespace sawari
