#pragma once

namespace sawari {
class Scene;
// The hatchback on a wide asphalt square: the character walks to it, gets in, drives a loop,
// is refused an exit while rolling, stops, gets out, hitches the cart and drives off with it.
// One line is printed for every change of boarding state.
void BuildCarSandbox(Scene& scene);
// Prints speed, gear and engine speed once a second.
void ReportCarSandbox(Scene& scene, int seconds);
}  // namespace sawari
