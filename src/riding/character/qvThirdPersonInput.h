#pragma once
#include "platform/packages/character/ThirdPersonInput.h"

namespace sawari {

class ComponentRegistry;

class qvThirdPersonController;

// The riding-aware input: while the motorcycle rider rides, basic input is never locked, so
// the camera and the rider's own bindings stay live.
class qvThirdPersonInput : public ThirdPersonInput {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    void SetLockBasicInput(bool value) override;
    // Whether a roll may start now.
    virtual bool RollConditions() const;

    qvThirdPersonController* cc() const;
};

}  // namespace sawari
