#pragma once
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/AnimationCurve.h"
#include "riding/common/qvRidingBehaviour.h"

namespace sawari {

enum class EntryState { None = 0, GetOn = 1, Occupied = 2, GetOff = 3 };

// Left selects the left-hand animations; Right and Up both the right-hand ones.
enum class EntrySide { Left = 0, Right = 1, Up = 2 };

// One place to get on a motorcycle: where the rider stands, the seat it ends on, and how the
// root is pulled from one to the other while the animation plays (curves over normalised time).
struct EntryPoint {
    EntryState entryState = EntryState::None;
    Ref<Transform> point;  // ground place beside the machine; its heading is the exit heading
    EntrySide side = EntrySide::Left;
    Ref<Transform> seat;  // the rider is parented here while mounted
    bool hasTaken = false;
    bool useAnimation = true;
    AnimationCurve matchGetInXZCurve{{0, 0}, {0.3f, 0}, {0.7f, 1}, {1, 1}};
    AnimationCurve matchGetInYCurve{{0, 0}, {0.3f, 0}, {0.8f, 1}, {1, 1}};
    AnimationCurve matchGetOutXZCurve{{0, 0}, {0.5f, 0}, {0.85f, 1}, {1, 1}};
    AnimationCurve matchGetOutYCurve{{0, 0}, {0.85f, 1}, {1, 1}};
    float endExitTimeAnimation = 0.9f;  // normalised time at which the action is finished
    float startTime = 0;
    bool isNearGetOn = false;
    std::string cameraState;  // camera state while riding; empty keeps the camera's
};

// The motorcycle's mounting places; lives beside its collider, base and input.
class qvVehicleGetOnOff : public qvRidingBehaviour {
public:
    std::vector<EntryPoint> entryPoints;

    void GetOn(int /*index*/) {}
    void GetOff(int /*index*/) {}
};

}  // namespace sawari
