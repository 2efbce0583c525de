#pragma once
#include <functional>
#include <memory>

namespace sawari {

class Scene;

// Owns the running scene and builds it afresh on request. The rebuild waits for the end of the
// frame: a restart asked for by a button inside a frame must not pull the scene out from under
// that frame. Keys held across a restart reach the new scene's game only once let go.
class SceneRunner {
public:
    using Build = std::function<void(Scene&, SceneRunner&)>;
    using Hook = std::function<void(Scene&)>;

    // `attach` readies each new scene (devices, surfaces) before `build` fills it; `detach`
    // lets go of what attach gave before the scene goes; `built` sees each scene once `build`
    // has filled it (a replay takes over the input a sandbox set up).
    explicit SceneRunner(Build build, Hook attach = {}, Hook detach = {}, Hook built = {});
    ~SceneRunner();
    SceneRunner(const SceneRunner&) = delete;
    SceneRunner& operator=(const SceneRunner&) = delete;

    // The running scene; the first call builds it.
    Scene& scene();
    // One frame, then `afterFrame` on the scene that ran it (a recording takes its input
    // there, a restart's click included), then the rebuild when one was asked for.
    void Frame(float unscaledSeconds, const Hook& afterFrame = {});
    void RequestRestart() { restartPending_ = true; }
    bool restartPending() const { return restartPending_; }
    int restarts() const { return restarts_; }

private:
    void Rebuild();
    void TearDown();

    Build build_;
    Hook attach_, detach_, built_;
    std::unique_ptr<Scene> scene_;
    bool restartPending_ = false;
    int restarts_ = 0;
};

}  // namespace sawari
