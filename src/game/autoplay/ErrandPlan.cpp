#include "game/autoplay/ErrandPlan.h"

#include <string>

#include "game/autoplay/ErrandPlace.h"
#include "game/autoplay/ErrandStepData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/scene/SceneLoader.h"

namespace sawari {

namespace {
// The step on one top-level object of the file and its way points on its children.
void ReadStep(const std::string& file, GameObject& object, ErrandPlan& plan) {
    const auto* data = object.GetComponent<ErrandStepData>();
    if (!data) {
        plan.problems.push_back({file, object.name(), "", "a step needs an ErrandStepData"});
        return;
    }
    ErrandStep step = data->step;
    step.name = object.name();
    for (Transform* child : object.transform().children()) {
        const std::string path = object.name() + "/" + child->gameObject().name();
        const auto* place = child->gameObject().GetComponent<ErrandPlace>();
        if (!place) {
            plan.problems.push_back({file, path, "", "a way point needs an ErrandPlace"});
            continue;
        }
        if (child->childCount() > 0) {
            plan.problems.push_back({file, path, "children", "a way point has no children"});
        }
        step.via.push_back(place->place);
    }
    plan.steps.push_back(std::move(step));
}
}  // namespace

ErrandPlan LoadErrandPlan(SceneLoader& loader, std::string_view path) {
    ErrandPlan plan;
    const std::string file(path);
    Scene* current = Scene::Current();
    {
        // The plan's objects are only read, never played: they stay out of the world.
        Scene scratch;
        SceneLoadResult loaded = loader.Load(scratch, path);
        plan.problems = std::move(loaded.problems);
        for (const Ref<GameObject>& root : loaded.roots) {
            if (root) ReadStep(file, *root, plan);
        }
    }
    if (current) current->MakeCurrent();
    if (plan.problems.empty() && plan.steps.empty()) {
        plan.problems.push_back({file, "", "objects", "the plan has no steps"});
    }
    // Half a plan would play a different chain: nothing or all of it.
    if (!plan.problems.empty()) plan.steps.clear();
    return plan;
}

}  // namespace sawari
