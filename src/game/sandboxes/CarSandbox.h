#pragma once

namespace sawari {
class Scene;
// The hatchback on a wide asphalt square: a scripted drive headless, the player's in a window.
void BuildCarSandbox(Scene& scene);
// Prints speed, gear and engine speed once a second.
void ReportCarSandbox(Scene& scene, int seconds);
}  // namespace sawari
