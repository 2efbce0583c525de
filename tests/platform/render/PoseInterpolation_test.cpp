#include "platform/render/PoseInterpolation.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"

namespace sawari {
namespace {

// Moves its object along +X by `step` metres every physics step, as a body would.
class StepMover final : public Behaviour {
public:
    float step = 1;
    void FixedUpdate() override {
        transform().SetPosition(transform().position() + Vector3(step, 0, 0));
    }
};

Vector3 Drawn(const PoseInterpolation& pose, float alpha) {
    Matrix4x4 m = pose.Correction(alpha) * pose.transform().localToWorldMatrix();
    return Vector3(m[3]);
}

TEST(PoseInterpolation, DrawsBetweenTheLastTwoStepsAndShowsTeleportsAtOnce) {
    Scene scene;
    scene.System<RenderSystem>();
    GameObject& body = scene.CreateObject("Body");
    StepMover& mover = body.AddComponent<StepMover>();
    PoseInterpolation& pose = body.AddComponent<PoseInterpolation>();
    // Frames of exactly two physics steps (0.02 s each): the body ends each frame at a step.
    scene.Frame(0.04f);
    ASSERT_NEAR(body.transform().position().x, 2, 1e-4f);
    struct Case {
        float alpha, x;
    } cases[] = {
        {0, 1},        // the step before last
        {0.5f, 1.5f},  // halfway
        {1, 2},        // the last step: where the body is
    };
    for (const Case& c : cases) EXPECT_NEAR(Drawn(pose, c.alpha).x, c.x, 1e-4f) << c.alpha;

    // Moved by game code after the step: drawn where it is, no smoothing.
    body.transform().SetPosition({10, 0, 0});
    EXPECT_NEAR(Drawn(pose, 0.5f).x, 10, 1e-4f);
    // The next step does not sweep across the jump: it shows where the step put the body.
    scene.Frame(0.02f);
    EXPECT_NEAR(Drawn(pose, 0).x, 11, 1e-3f);
    scene.Frame(0.02f);
    EXPECT_NEAR(Drawn(pose, 0.5f).x, 11.5f, 1e-3f);
    // A step that jumps farther than any body moves is a teleport, too.
    mover.step = 50;
    scene.Frame(0.02f);
    EXPECT_NEAR(Drawn(pose, 0.5f).x, 62, 1e-3f);
}

}  // namespace
}  // namespace sawari
