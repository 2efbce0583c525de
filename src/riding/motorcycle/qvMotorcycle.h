#pragma once
#include <vector>

#include "riding/motorcycle/qvMotorcycleBase.h"

namespace sawari {

class ComponentRegistry;

class qvSpeedometer;

// The concrete motorcycle: owns the wheels and runs the machine every physics step. The physics
// body is held upright; the lean is shown on the visible body only.
class qvMotorcycle : public qvMotorcycleBase {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    qvMotorcycle();

    std::vector<Ref<qvMotorcycleWheel>> wheelList;  // 0 front, 1 rear
    float leaningSpeed = 5;                         // per second
    float leaningAngle = 0;                         // degrees, positive rolls about +Z
    float leaningRotate = 0;                        // 0, or 180 while upside down
    Quaternion leaningRotateBody{1, 0, 0, 0};
    Quaternion leaningRotateRigidbody{1, 0, 0, 0};
    qvFloatOrigin wheelieAngle{30, 0};  // degrees; current kept in [0, origin]
    float wheelieSpeed = 10;
    Ref<GameObject> vehicleGlassPanel;  // optional, shown while ridden
    bool useSpeedometer = true;
    Ref<qvSpeedometer> speedometer;

    void Awake() override;
    void Start() override;

    virtual void UpdateMotor(float deltaTime);
    virtual void UpdateEngine(float deltaTime);
    virtual void UpdateWheel(float deltaTime);
    virtual void CheckGround();
    virtual void CheckESP();
    virtual void CheckOverturned();
    virtual void AutoRecoverOverturned();
    virtual void UpdateInput(const Vector3& input, float deltaTime);
    virtual void UpdateSteeringWheel(float deltaTime);
    virtual void UpdateUI(float deltaTime);
    // What only the picture shows (wheels, suspension, swing-arm, shock, the dial), once per
    // drawn frame rather than every physics step.
    virtual void UpdateVisuals(float deltaTime);
    virtual void CheckHealth();
    virtual void GetOn();
    virtual void GetOff();
    virtual void EngineOn();
    virtual void EngineOff();
    virtual void EnterActionState(qvMotorcycleRiderLink* rider);
    virtual void ExitActionState(bool byRagdoll);

private:
    void ShowSpeedometer(bool show);
    // The ground check from the wheels' contacts, while the engine is off.
    void SenseGround();
    // Nobody on it: held where it stands once at rest, a light drag while it still moves.
    void BrakeWhenLeft();
    // An overturned machine left lying with nobody on it is put back on its wheels once it
    // has lain still a moment, and so is one left rocking where it fell; otherwise it could
    // never be ridden again.
    void RightWhenLeftLying(float deltaTime);
    float lyingStill_ = 0;  // s
    float rocking_ = 0;     // s loose, with nobody on it, and going nowhere
    Vector3 rockingFrom_{0};

    bool releaseOnEngineOn_ = false;  // held kinematic from getting on until the engine runs
};

}  // namespace sawari
