#pragma once

namespace sawari {
class Scene;
// The humanoid's clips: one figure plays them all in turn (on foot, mounting a motorcycle
// seat, riding with hands and feet on the grips and pegs, getting off, the errands) in front
// of a row of figures that each hold one clip.
void BuildHumanoidSandbox(Scene& scene);
// Prints the state the figure plays.
void ReportHumanoidSandbox(Scene& scene, int seconds);
}  // namespace sawari
