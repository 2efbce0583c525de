#pragma once

namespace sawari {

class ComponentRegistry;

// The behaviours of the showcase square's scene file (assets/scenes/showcase.json): a walker on
// the movement axes, an orbit camera and the HUD's readout.
void RegisterShowcaseComponents(ComponentRegistry& registry);

}  // namespace sawari
