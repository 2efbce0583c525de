#pragma once
// The humanoid: an animator and a skeleton of named bones (see HumanoidBones.h) drawn from
// boxes and capsules, posed each frame by HumanoidPose from the clips named like the
// animator's states. The root's origin is between the feet, +Z is where it faces; it stands
// 1.75 m tall. Seated clips put the hips 0.1 m above the root, so the root belongs on the seat.
#include <string_view>

#include "platform/core/Scene.h"

namespace sawari {

inline constexpr std::string_view kHumanoidTemplateName = "Humanoid";

struct HumanoidLook {
    Color skin{0.78f, 0.58f, 0.44f, 1};
    Color shirt{0.85f, 0.25f, 0.2f, 1};
    Color trousers{0.2f, 0.26f, 0.42f, 1};
    Color shoes{0.12f, 0.1f, 0.09f, 1};
    Color hair{0.1f, 0.07f, 0.05f, 1};
};

// An animator without a controller: give it one (states named like the clips in
// assets/animations) before or after instancing.
Template HumanoidTemplate(const HumanoidLook& look = {});

// Dresses a figure made by HumanoidTemplate in another look (the parts keep their own colours
// where the look has none: eyes, lips, belt, soles).
void DressHumanoid(Transform& root, const HumanoidLook& look);

}  // namespace sawari
