#pragma once

namespace sawari {

// Shape of the tyre friction curves shared by every wheel of a machine. The stiffness is the
// wheel's own; only the four points of each curve come from here.
class qvWheelFrictionData {
public:
    float forwardExtremumSlip = 0.4f;
    float forwardExtremumValue = 1.0f;
    float forwardAsymptoteSlip = 0.8f;
    float forwardAsymptoteValue = 0.5f;
    float sidewaysExtremumSlip = 0.2f;
    float sidewaysExtremumValue = 1.0f;
    float sidewaysAsymptoteSlip = 0.5f;
    float sidewaysAsymptoteValue = 0.75f;
};

}  // namespace sawari
