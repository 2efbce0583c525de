#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace sawari {

class HumanoidPose;

// Poses every humanoid after the animators' IK pass has set this frame's goals.
class HumanoidPoseSystem final : public SceneSystem {
public:
    explicit HumanoidPoseSystem(Scene&) {}
    void Register(HumanoidPose& pose);
    void AnimateIK() override;

private:
    std::vector<Ref<HumanoidPose>> poses_;
};

}  // namespace sawari
