#pragma once
#include "platform/packages/character/ThirdPersonAnimatorLayer.h"
#include "riding/character/qvThirdPersonMotor.h"

namespace sawari {

class qvThirdPersonAnimator : public ThirdPersonAnimatorLayer<qvThirdPersonMotor> {
public:
    // Riders call this when mounting, dismounting and ending a ride.
    void ResetInputAnimatorParameters() override;
};

}  // namespace sawari
