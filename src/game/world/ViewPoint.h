#pragma once
// The named viewpoints of the world (assets/world/views.json): where a camera stands and looks
// for a picture of a place, read like a scene file so a bad one is refused with its place.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/scene/SceneProblem.h"

namespace sawari {

class ComponentRegistry;

class SceneLoader;

constexpr const char* kViewPointsFile = "world/views.json";

struct View {
    std::string name;
    std::string target;       // a world object; when set, eye and lookAt are offsets from it
    Vector3 eye{0, 10, -10};  // m
    Vector3 lookAt{0, 0, 0};  // m
    float fieldOfView = 55;   // degrees, vertical
    float seconds = 1.5f;     // the world runs this long before the picture
    // Objects shown for the picture though the errands have not reached them yet: paths of
    // names from a top-level object ("Garage/Stage 3"), separated by commas.
    std::string show;
};

// One top-level object of the file: the object's name is the view's.
class ViewPointData : public Component {
public:
    static void RegisterFields(ComponentRegistry& registry);
    View view;
};

struct ViewList {
    std::vector<View> views;
    std::vector<SceneProblem> problems;
    bool ok() const { return problems.empty(); }
};

ViewList LoadViewPoints(SceneLoader& loader, std::string_view path);
// None when no view has that name.
const View* FindView(const ViewList& list, std::string_view name);

}  // namespace sawari
