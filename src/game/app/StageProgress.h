#pragma once
// How far the errand chain got, kept in the stored settings beside the garage count, and a new
// run started there: the opening and the call already behind it, and the world as the errands
// before that stage left it (carts, bags, the log, the garage, where the player and car stand).
#include <string_view>

#include "platform/core/Component.h"

namespace sawari {

class Scene;

class StageProgress : public Behaviour {
public:
    static constexpr std::string_view kStageKey = "progress.stage";
    static constexpr float kOpeningEnd = 50;  // s: the opening shows the manager here

    // The stored stage; false when no run got past the phone call.
    static bool Stored(float& stage);
    // A stage a run can start at (0.5 to 3).
    static bool Startable(float stage);
    // Sets the world of a freshly built scene up for `stage`, before its first frame.
    static void StartAt(Scene& scene, float stage);

    // Stores the stage whenever it moves on.
    void LateUpdate() override;

private:
    float stored_ = -1;
};

}  // namespace sawari
