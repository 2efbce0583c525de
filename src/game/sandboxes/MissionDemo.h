#pragma once

namespace sawari {
class Scene;
// The mission manager and the player's mission controller with their UI: the phone, the call
// and the reminders, printed as they happen.
void BuildMissionDemo(Scene& scene);
void ReportMissionDemo(Scene& scene, int wholeSeconds);
// What a player would see on screen (phone, messages, reminders) goes to stdout; the mission
// scripts' per-frame diagnostics stay in the log file.
void PrintMissionLines();
}  // namespace sawari
