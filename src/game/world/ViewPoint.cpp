/*
 * Reads named camera views by loading their file into a throwaway scene and copying the data off
 * its top-level objects. Problems from the loader and from the checks here gather in one list, and
 * a single one empties the views, so a caller gets the whole file or none of it.
 */
#include "game/world/ViewPoint.h"

#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/scene/SceneLoader.h"

namespace sawari {

ViewList LoadViewPoints(SceneLoader& loader, std::string_view path) {
    ViewList list;
    const std::string file(path);
    Scene* current = Scene::Current();
    {
        // The views are only read: their objects stay out of the world.
        Scene scratch;
        SceneLoadResult loaded = loader.Load(scratch, path);
        list.problems = std::move(loaded.problems);
        for (const Ref<GameObject>& root : loaded.roots) {
            if (!root) continue;
            const auto* data = root->GetComponent<ViewPointData>();
            if (!data) {
                list.problems.push_back({file, root->name(), "", "a view needs a ViewPointData"});
                continue;
            }
            // Searches the views taken so far, so the first of a name is kept and each later one
            // is reported.
            if (FindView(list, root->name())) {
                list.problems.push_back({file, root->name(), "", "a second view of this name"});
                continue;
            }
            // Both ends are allowed. The view is still added after a bad value, so its other
            // faults and a later duplicate are reported in the same run.
            if (data->view.fieldOfView < 5 || data->view.fieldOfView > 150) {
                list.problems.push_back(
                    {file, root->name(), "ViewPointData.fieldOfView", "expected 5 to 150 degrees"});
            }
            if (data->view.seconds < 0) {
                list.problems.push_back(
                    {file, root->name(), "ViewPointData.seconds", "expected 0 or more seconds"});
            }
            View v = data->view;
            v.name = root->name();
            list.views.push_back(std::move(v));
        }
    }
    // Loading into the scratch scene may leave another scene current, so the one from before is
    // put back once the scratch is gone.
    if (current) current->MakeCurrent();
    if (list.problems.empty() && list.views.empty()) {
        list.problems.push_back({file, "", "objects", "the file has no views"});
    }
    if (!list.problems.empty()) list.views.clear();
    return list;
}

// The pointer leads into the list's own vector: it is good only while the list lives and its views
// are not changed.
const View* FindView(const ViewList& list, std::string_view name) {
    for (const View& v : list.views) {
        if (v.name == name) return &v;
    }
    return nullptr;
}

// Each field is reached through the `view` member. The name is not among them, since it comes from
// the object.
void ViewPointData::RegisterFields(ComponentRegistry& r) {
    r.Register<ViewPointData>("ViewPointData")
        .Field("target", &ViewPointData::view, &View::target)
        .Field("eye", &ViewPointData::view, &View::eye, "m")
        .Field("lookAt", &ViewPointData::view, &View::lookAt, "m")
        .Field("fieldOfView", &ViewPointData::view, &View::fieldOfView, "degrees")
        .Field("seconds", &ViewPointData::view, &View::seconds, "s")
        .Field("show", &ViewPointData::view, &View::show);
}

}  // namespace sawari
