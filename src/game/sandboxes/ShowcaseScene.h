#pragma once

namespace sawari {

class Scene;

// A small lit town square to look at the renderer, the UI and the input devices: a player
// capsule walked with keys or a stick, an orbit camera on mouse or right stick, lights, smoke,
// and a HUD of Hindi + English lines, a speed dial, a slider and a button.
// The layout is assets/scenes/showcase.json; the code adds what is procedural.
inline constexpr const char* kShowcaseSceneFile = "scenes/showcase.json";
void BuildShowcaseScene(Scene& scene);

}  // namespace sawari
