#pragma once

namespace sawari {
class Scene;
// The mission manager and the player's mission controller with their UI: the phone, the call
// and the reminders, printed as they happen.
void BuildMissionDemo(Scene& scene);
}  // namespace sawari
