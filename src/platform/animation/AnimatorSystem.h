#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace sawari {

class Animator;

// Advances every active animator once per frame, then runs their IK passes.
class AnimatorSystem final : public SceneSystem {
public:
    explicit AnimatorSystem(Scene&) {}
    void Register(Animator& animator);
    void Animate(float dt) override;
    void AnimateIK() override;

private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace sawari
