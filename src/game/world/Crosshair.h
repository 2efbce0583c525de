#pragma once
// A crosshair in the middle of the screen while the player aims.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class GameObject;
class qvShooterMeleeInput;

class Crosshair : public Behaviour {
public:
    Ref<qvShooterMeleeInput> shooter;  // found in the scene when not set
    Ref<GameObject> mark;              // made under this object when not set

    void Start() override;
    void LateUpdate() override;
};

}  // namespace sawari
