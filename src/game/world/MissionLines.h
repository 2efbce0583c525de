#pragma once
// A headless run of the mission prints what a player would see.

namespace sawari {

class Scene;

// What a player would see on screen (phone, messages, reminders) goes to stdout; the mission
// scripts' per-frame diagnostics stay in the log file.
void PrintMissionLines();
// Prints the mission stage when it has moved since the last call.
void ReportMissionStage(Scene& scene, int wholeSeconds);

}  // namespace sawari
