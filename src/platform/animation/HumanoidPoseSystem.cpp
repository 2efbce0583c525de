/*
 * Evaluates the registered poses in order of registration, after dropping empty references.
 */
#include "platform/animation/HumanoidPoseSystem.h"

#include "platform/animation/HumanoidPose.h"

namespace sawari {

void HumanoidPoseSystem::Register(HumanoidPose& pose) {
    poses_.emplace_back(&pose);
}

void HumanoidPoseSystem::AnimateIK() {
    std::erase_if(poses_, [](const Ref<HumanoidPose>& p) { return !p; });
    // Indexing stays valid even if Evaluate leads to a Register that grows the vector.
    for (size_t i = 0; i < poses_.size(); ++i) {
        HumanoidPose* p = poses_[i].get();
        if (p && p->isActiveAndEnabled()) p->Evaluate();
    }
}

}  // namespace sawari
