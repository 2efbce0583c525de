#include "game/sandboxes/BasicScene.h"

#include "platform/core/Scene.h"

namespace sawari {

namespace {
// Turns its object at a steady rate, in degrees per second about +Y.
class Spinner final : public Behaviour {
public:
    float degreesPerSecond = 45.0f;
    void Update() override { transform().Rotate(Vec3::up, degreesPerSecond * Time::deltaTime()); }
};
}  // namespace

void BuildBasicScene(Scene& scene) {
    Scene::BuildScope build(scene);
    scene.CreateObject("Ground");
    for (int i = 0; i < 5; ++i) {
        GameObject& box = scene.CreateObject("Box " + std::to_string(i));
        box.transform().SetPosition({static_cast<float>(i) * 2.0f - 4.0f, 0.5f, 5.0f});
        box.AddComponent<Spinner>().degreesPerSecond = 30.0f + 15.0f * static_cast<float>(i);
    }
}

}  // namespace sawari
