#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"
#include "riding/common/qvRidingBehaviour.h"
#include "riding/effects/qvSkidmark.h"

namespace sawari {

class qvGroundData;

// One wheel's tyre marks: a skid mark object per ground type, and the forwarding of each new
// point to the mark of the ground under the tyre.
class qvSkidmarkManager : public qvRidingBehaviour {
public:
    // One mark object per ground entry, in order, named after the entry's physics material.
    // Marks of an earlier set-up are removed.
    void Initialize(const qvGroundData& groundData);
    // Builds one mark object for a ground type, after those already built: a copy of
    // `skidmarkTemplate` at the world origin named "<name>_<groundName>", parented here.
    void AddGround(const Template& skidmarkTemplate, std::string_view groundName);

    // Adds a point on ground type `groundIndex`; returns the new mark index, `lastIndex` when
    // too close to it, or -1 when nothing was added. A change of ground adds nothing once.
    virtual int AddSkidMark(const Vector3& pos, const Vector3& normal, float intensity,
                            int lastIndex, int groundIndex, float width);
    virtual int AddSkidMark(const Vector3& pos, const Vector3& normal, float intensity,
                            int lastIndex, int groundIndex);

    // State.
    std::vector<Ref<qvSkidmark>> skidmarks;  // one per ground type, in ground order
    std::vector<int> skidmarksIndexes;       // last mark index returned per ground type
    int lastGroundIndex = 0;                 // ground type of the previous call

private:
    qvSkidmark* Mark(int groundIndex);
    int Add(const Vector3& pos, const Vector3& normal, float intensity, int lastIndex,
            int groundIndex, const float* width);
};

}  // namespace sawari
