#pragma once

namespace sawari {
class Scene;
// The small built-in scene of the headless runner.
void BuildBasicScene(Scene& scene);
}  // namespace sawari
