#pragma once
#include "platform/packages/character/ThirdPersonCamera.h"

namespace sawari {

class qvThirdPersonCamera : public ThirdPersonCamera {
public:
    // The single camera: cached, and looked up again once the cached one is gone.
    static qvThirdPersonCamera* Instance();

private:
    static Ref<qvThirdPersonCamera> instance_;
};

}  // namespace sawari
