#pragma once
#include "platform/packages/character/ThirdPersonCamera.h"

namespace sawari {

class ComponentRegistry;

class qvThirdPersonCamera : public ThirdPersonCamera {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    // The single camera: cached, and looked up again once the cached one is gone.
    static qvThirdPersonCamera* Instance();

private:
    static Ref<qvThirdPersonCamera> instance_;
};

}  // namespace sawari
