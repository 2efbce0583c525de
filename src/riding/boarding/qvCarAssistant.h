#pragma once
// The assistant bound to the car package: engine and control hand-over, brakes while nobody
// drives, gear news for the driver, crash and overturn ejection, the vehicle camera, and the
// car's death.
#include "platform/core/Object.h"
#include "riding/boarding/qvVehicleAssistant.h"
#include "riding/common/qvFloatOrigin.h"

namespace sawari {

class CarController;

class qvCarAssistant : public qvVehicleAssistant {
public:
    float ragdollMass = 50;
    bool useOverturnedRagdoll = true;
    Damage overturnedDamage{0, false, true, nullptr};
    bool overturnedDamageByVelocity = true;
    bool overturnedForceByVelocity = true;
    float overturnedRagdollForce = 10;
    bool useCrashRagdoll = true;
    Damage crashDamage{0, false, true, nullptr};
    bool crashDamageByVelocity = true;
    bool crashForceByVelocity = true;
    float upwardAngle = 30;  // degrees
    float crashRagdollForce = 45;
    qvFloatOrigin crashVelocity{30, 0};  // origin: least m/s that counts; current: last crash
    int lastGear = 0;
    Ref<CarController> carController;
    bool originCarUseDamage = false;

    bool IsGrounded() const override;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void SetVehicleController(qvVehicleRiderBase* rider, bool enable, bool autoDrive) override;
    void SetVehicleCameraController(qvVehicleRiderBase* rider, bool enable) override;
    void OnReceiveDamage(const Damage& damage) override;
    bool EnterEntryCondition() override;
    bool ExitEntryCondition() override;
    bool EnterEntry(qvVehicleEntry* entry, qvVehicleRiderBase* rider) override;
    void EnterActionState(qvVehicleRiderBase* rider) override;

private:
    void ShutDown();
    void StartRestWait();
    void ReportGear();
};

}  // namespace sawari
