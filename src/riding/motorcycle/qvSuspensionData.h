#pragma once

namespace sawari {

// Suspension values kept with a machine's data. Nothing reads them: the wheel colliders carry
// their own spring and damper.
class qvSuspensionData {
public:
    float suspensionSpring = 0;  // N/m
    float suspensionDamper = 0;  // N·s/m
};

}  // namespace sawari
