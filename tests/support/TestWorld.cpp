/*
 * Wraps a scene for tests and resets the shared input and log settings around it. The constructor
 * starts collecting log lines through a listener, Simulate and StepUntil advance the scene in
 * whole frames, and Logged searches what was collected.
 */
#include "support/TestWorld.h"

#include <algorithm>

namespace sawari::test {

TestWorld::TestWorld() {
    Input::Reset();
    listener_ =
        Debug::AddListener([this](LogLevel, std::string_view line) { log_.emplace_back(line); });
    Debug::SetMinimumLevel(LogLevel::Error);
}

TestWorld::~TestWorld() {
    // The listener writes to log_ through this, so it must go before the members do.
    Debug::RemoveListener(listener_);
    Debug::SetMinimumLevel(LogLevel::Info);
    Input::Reset();
}

void TestWorld::Simulate(float seconds, const std::function<void()>& beforeEachFrame) {
    // Adding 0.5 rounds to the nearest frame: 0.5 s at 0.02 s is 25 frames even if the division
    // lands just below.
    int frames = static_cast<int>(seconds / scene_.frameLength + 0.5f);
    for (int i = 0; i < frames; ++i) {
        if (beforeEachFrame) beforeEachFrame();
        scene_.Frame(scene_.frameLength);
    }
}

bool TestWorld::StepUntil(const std::function<bool()>& done, float seconds) {
    int frames = static_cast<int>(seconds / scene_.frameLength + 0.5f);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        scene_.Frame(scene_.frameLength);
    }
    // Tested once more so that a condition met by the last frame still counts.
    return done();
}

BoxCollider& TestWorld::CreateGround(float size, float height,
                                     std::shared_ptr<PhysicMaterial> material) {
    GameObject& ground = Create("Ground");
    ground.transform().SetPosition({0, height, 0});
    BoxCollider& box = ground.AddComponent<BoxCollider>();
    box.SetSize({size, 1.0f, size});
    // Half of the box's height of 1, downwards, puts the top face at the object's own height.
    box.SetCenter({0, -0.5f, 0});
    box.SetSharedMaterial(std::move(material));
    return box;
}

int TriggerLog::Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

bool TestWorld::Logged(const std::string& text) const {
    return std::any_of(log_.begin(), log_.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace sawari::test
