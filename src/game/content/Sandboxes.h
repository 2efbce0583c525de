#pragma once
#include <functional>
#include <string>
#include <vector>

namespace sawari {

class Scene;

// A scene the runner can start by name. `report` is called once per simulated second with the
// whole seconds so far, for demos that print what they do.
struct Sandbox {
    std::string name;
    std::string description;
    std::function<void(Scene&)> build;
    std::function<void(Scene&, int)> report;
    // A scene file the sandbox builds from (under assets/): checked before the run, so a
    // broken one is refused rather than logged.
    std::string sceneFile;
};

const std::vector<Sandbox>& Sandboxes();
const Sandbox* FindSandbox(const std::string& name);

}  // namespace sawari
