#include "platform/app/SceneRunner.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"

namespace sawari {

SceneRunner::SceneRunner(Build build, Hook attach, Hook detach, Hook built)
    : build_(std::move(build)),
      attach_(std::move(attach)),
      detach_(std::move(detach)),
      built_(std::move(built)) {}

SceneRunner::~SceneRunner() {
    TearDown();
}

Scene& SceneRunner::scene() {
    if (!scene_) Rebuild();
    return *scene_;
}

void SceneRunner::Frame(float unscaledSeconds, const Hook& afterFrame) {
    scene().Frame(unscaledSeconds);
    if (afterFrame) afterFrame(*scene_);
    if (!restartPending_) return;
    ++restarts_;
    Debug::Log("SceneRunner: building the scene afresh");
    Rebuild();
}

void SceneRunner::Rebuild() {
    restartPending_ = false;
    // The old scene goes first: singletons and the current scene must not see two at once.
    TearDown();
    scene_ = std::make_unique<Scene>();
    if (attach_) attach_(*scene_);
    if (restarts_ > 0) {
        // The key that asked for the restart is likely still down: the new scene's game sees
        // it only once it has been let go (closed now, open from its first frame on).
        InputChannel& input = scene_->System<InputSystem>().channel();
        input.GateGame(true);
        input.GateGame(false);
    }
    if (build_) build_(*scene_, *this);
    if (built_) built_(*scene_);
}

void SceneRunner::TearDown() {
    if (!scene_) return;
    if (detach_) detach_(*scene_);
    scene_.reset();
}

}  // namespace sawari
