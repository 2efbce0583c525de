#pragma once
// The one fixture of the tests: a headless scene with fixed 1/60 s frames and scripted input.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"

namespace sawari::test {

// Records the trigger notifications its object receives, as "Enter other", "Stay other",
// "Exit other" (other = the other collider's object name).
class TriggerLog final : public Behaviour {
public:
    std::vector<std::string> lines;
    void OnTriggerEnter(Collider& other) override { lines.push_back("Enter " + other.name()); }
    void OnTriggerStay(Collider& other) override { lines.push_back("Stay " + other.name()); }
    void OnTriggerExit(Collider& other) override { lines.push_back("Exit " + other.name()); }
    int Count(const std::string& line) const;
    void Clear() { lines.clear(); }
};

class TestWorld {
public:
    TestWorld();
    ~TestWorld();

    Scene& scene() { return scene_; }
    ScriptedInput& input() { return Input::Script(); }

    GameObject& Create(const std::string& name, Transform* parent = nullptr) {
        return scene_.CreateObject(name, parent);
    }
    template <class T>
    T& Spawn(const std::string& name = "Object") {
        return Create(name).AddComponent<T>();
    }

    // A static box whose top face is the plane y = height, `size` metres square.
    BoxCollider& CreateGround(float size = 200.0f, float height = 0.0f,
                              std::shared_ptr<PhysicMaterial> material = nullptr);
    // Puts a trigger log on the object.
    TriggerLog& LogTriggers(GameObject& object) { return object.AddComponent<TriggerLog>(); }

    void Step(int frames = 1) { scene_.Step(frames); }
    // Frames of 1/60 s until `seconds` have passed; beforeEachFrame runs before every frame.
    void Simulate(float seconds, const std::function<void()>& beforeEachFrame = nullptr);
    // Frames of 1/60 s until `done` holds (tested before each frame); false when `seconds`
    // pass first, so a wait on the simulation that never ends fails instead of hanging.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, float seconds);

    // Every log line since the world was made.
    const std::vector<std::string>& log() const { return log_; }
    bool Logged(const std::string& text) const;

private:
    Scene scene_;
    std::vector<std::string> log_;
    int listener_ = 0;
};

}  // namespace sawari::test
