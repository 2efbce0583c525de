#pragma once

namespace sawari {
class Scene;
// A motorcycle on an asphalt square with a grass strip, ridden by a scripted rider.
void BuildMotorcycleSandbox(Scene& scene);
// The same ride at dusk: the lights show.
void BuildMotorcycleDuskSandbox(Scene& scene);
// Prints speed, gear and RPM of the motorcycle.
void ReportMotorcycleSandbox(Scene& scene, int seconds);
}  // namespace sawari
