#include "platform/input/InputSystem.h"

namespace sawari {

namespace {
// The last scene asked for: input is read many times a frame, the system lookup is a scan.
Scene* g_cachedScene = nullptr;
InputSystem* g_cachedSystem = nullptr;
}  // namespace

InputSystem::~InputSystem() {
    if (g_cachedSystem == this) {
        g_cachedSystem = nullptr;
        g_cachedScene = nullptr;
    }
}

InputChannel& InputSystem::Current() {
    Scene* scene = Scene::Current();
    if (!scene) {
        static InputChannel none;
        return none;
    }
    if (scene != g_cachedScene || !g_cachedSystem) {
        g_cachedSystem = &scene->System<InputSystem>();
        g_cachedScene = scene;
    }
    return g_cachedSystem->channel();
}

}  // namespace sawari
