/*
 * Routes tyre contact points to one mark object per ground type. Initialize must run first: it
 * rebuilds two parallel lists whose positions are the ground indices that callers pass in. Both
 * AddSkidMark overloads end in Add, which handles a change of ground, finds the mark and hands it
 * the point.
 */
#include "riding/effects/qvSkidmarkManager.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicMaterial.h"
#include "riding/common/qvGroundData.h"

namespace sawari {

void qvSkidmarkManager::Initialize(const qvGroundData& groundData) {
    for (const Ref<qvSkidmark>& mark : skidmarks)
        if (mark) scene().Destroy(mark->gameObject());
    skidmarks.clear();
    skidmarksIndexes.clear();
    // The order of the entries sets the ground indices, so entries must not be skipped or sorted
    // here.
    for (const GroundFrictions& ground : groundData.groundFrictions)
        AddGround(ground.skidmark, ground.physicsMaterial ? ground.physicsMaterial->name : "None");
}

void qvSkidmarkManager::AddGround(const Template& skidmarkTemplate, std::string_view groundName) {
    qvSkidmark* mark = nullptr;
    if (skidmarkTemplate) {
        GameObject& g = scene().Instantiate(skidmarkTemplate, Vec3::zero, Quat::identity);
        g.SetName(g.name() + "_" + std::string(groundName));
        g.transform().SetParent(&transform(), true);
        mark = g.GetComponent<qvSkidmark>();
    }
    if (!mark)
        Debug::LogErrorOnce(this, "qvSkidmarkManager '" + name() +
                                      "': the skid mark template of '" + std::string(groundName) +
                                      "' has no qvSkidmark");
    // A slot is added even when the mark is null, so later grounds keep their index. Mark returns
    // null for such a slot and Add then answers -1.
    skidmarks.emplace_back(mark);
    skidmarksIndexes.push_back(0);
}

qvSkidmark* qvSkidmarkManager::Mark(int groundIndex) {
    if (groundIndex < 0 || groundIndex >= int(skidmarks.size())) {
        Debug::LogErrorOnce(this, "qvSkidmarkManager '" + name() + "': no skid mark for ground " +
                                      std::to_string(groundIndex));
        return nullptr;
    }
    return skidmarks[size_t(groundIndex)].get();
}

int qvSkidmarkManager::AddSkidMark(const Vector3& pos, const Vector3& normal, float intensity,
                                   int lastIndex, int groundIndex, float width) {
    return Add(pos, normal, intensity, lastIndex, groundIndex, &width);
}

int qvSkidmarkManager::AddSkidMark(const Vector3& pos, const Vector3& normal, float intensity,
                                   int lastIndex, int groundIndex) {
    return Add(pos, normal, intensity, lastIndex, groundIndex, nullptr);
}

int qvSkidmarkManager::Add(const Vector3& pos, const Vector3& normal, float intensity,
                           int lastIndex, int groundIndex, const float* width) {
    // The first call on a new surface only notes it; the wheel's next call starts a strip.
    if (groundIndex != lastGroundIndex) {
        // With ground 0 noted, a first point on ground 2 returns -1 and lays nothing. If the
        // caller passes that -1 back as lastIndex, its next point on ground 2 starts a new strip
        // instead of joining a mark index from the old ground's ring.
        lastGroundIndex = groundIndex;
        return -1;
    }
    qvSkidmark* mark = Mark(groundIndex);
    if (!mark) return -1;
    // Must come before the point is added, because the mark computes the section's edges from
    // markWidth. The width stays set for later calls that give none.
    if (width) mark->markWidth = *width;
    return skidmarksIndexes[size_t(groundIndex)] =
               mark->AddSkidMark(pos, normal, intensity, lastIndex);
}

}  // namespace sawari
