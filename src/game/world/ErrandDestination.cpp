/*
 * Answers the guide's questions about one table row: whether its conditions hold, and what its
 * step line says. Notice latches the visit to the passed volume, Holds reads that latch, and
 * Forget clears it for a new stage.
 */
#include "game/world/ErrandDestination.h"

#include <cmath>
#include <string>
#include "platform/core/ComponentRegistry.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace sawari {

// A condition whose reference is not set places no demand, so a row with none of them always
// holds. Visibility counts the parents too.
bool ErrandDestination::Holds() const {
    if (whenShown && !whenShown->activeInHierarchy()) return false;
    if (whenHidden && whenHidden->activeInHierarchy()) return false;
    if (passed && !passedOnce_) return false;
    return true;
}

void ErrandDestination::Notice(const Vector3& point) {
    const auto* box = dynamic_cast<const BoxCollider*>(passed.get());
    // Once set, the latch is not tested again, so walking out of the box does not undo it.
    if (!box || passedOnce_) return;
    // Testing in the box's local space lets a turned or scaled volume work with plain half sizes.
    Vector3 local = box->transform().InverseTransformPoint(point) - box->center();
    Vector3 half = box->size() * 0.5f;
    passedOnce_ = std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y &&
                  std::fabs(local.z) <= half.z;
}

int ErrandDestination::TallyShown() const {
    if (!tally) return 0;
    int shown = 0;
    for (Transform* child : tally->transform().children())
        shown += child->gameObject().activeSelf();
    return shown;
}

std::string ErrandDestination::StepLine() const {
    const std::string n = std::to_string(TallyShown());
    const std::string m = std::to_string(tally ? tally->transform().childCount() : 0);
    std::string line;
    for (size_t i = 0; i < step.size(); ++i) {
        if (step.compare(i, 3, "{n}") == 0) {
            line += n;
            // With the loop's own step this passes all three characters: "{n}/{m}" with 2 of 5
            // shown gives "2/5".
            i += 2;
        } else if (step.compare(i, 3, "{m}") == 0) {
            line += m;
            i += 2;
        } else {
            line += step[i];
        }
    }
    return line;
}

void ErrandDestination::RegisterFields(ComponentRegistry& r) {
    r.Register<ErrandDestination>("ErrandDestination")
        .Field("stage", &ErrandDestination::stage)
        .Reference("whenShown", &ErrandDestination::whenShown, "GameObject")
        .Reference("whenHidden", &ErrandDestination::whenHidden, "GameObject")
        .Reference("passed", &ErrandDestination::passed, "Collider")
        .Reference("target", &ErrandDestination::target, "Transform")
        .Field("step", &ErrandDestination::step)
        .Reference("tally", &ErrandDestination::tally, "GameObject");
}

}  // namespace sawari
