#pragma once
#include <memory>
#include <vector>

#include "platform/core/Scene.h"

namespace sawari {

class PhysicMaterial;
class AudioClip;

// One ground surface a tyre can be on, told apart by the identity of its physics material.
struct GroundFrictions {
    std::shared_ptr<PhysicMaterial> physicsMaterial;  // none matches a collider without one
    float forwardStiffness = 1.0f;                    // carried; the wheel's own stiffness decides
    float sidewaysStiffness = 1.0f;                   // carried; the wheel's own stiffness decides
    float slip = 0.25f;             // smoothed tyre slip above which the tyre skids here
    float wheelDampingRate = 1.0f;  // wheel collider damping on this ground
    float volume = 0.5f;            // skid sound volume, 0..1
    Template slipSmokePrefab;       // slip smoke emitter, one instance per wheel
    std::shared_ptr<const AudioClip> acSkid;
    Template skidmark;  // skid mark mesh object, one per wheel's manager
};

// The grounds a machine knows; entry 0 is the fallback for any unknown surface.
class qvGroundData {
public:
    std::vector<GroundFrictions> groundFrictions;
};

}  // namespace sawari
