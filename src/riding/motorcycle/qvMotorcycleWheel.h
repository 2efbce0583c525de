#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/physics/WheelCollider.h"
#include "riding/common/qvGroundData.h"
#include "riding/common/qvRidingBehaviour.h"

namespace sawari {

class Collider;
class AudioSource;
class AudioClip;
class qvMotorcycleBase;
class qvSkidmarkManager;
class qvParticleEmitter;
class qvRearAxle;
class qvShockAbsorber;

// One wheel of the motorcycle: turns the controller's steer, drive and brake into wheel
// collider settings, picks the friction of the ground under the tyre, and drives the tyre's
// skid marks, skid sound, slip smoke and the visible wheel and suspension.
class qvMotorcycleWheel : public qvRidingBehaviour {
public:
    // Sub-stepping handed to the wheel collider once, at creation.
    struct ConfigureVehicleSubsteps {
        float speedThreshold = 10;  // m/s
        int stepsBelowThreshold = 5;
        int stepsAboveThreshold = 5;
    };

    Ref<Transform> wheelModel;  // visible tyre and rim, spun about its local X
    float width = 0.275f;       // m, tyre width for the skid marks
    ConfigureVehicleSubsteps cvs;
    Ref<WheelCollider> wheelCollider;
    Ref<Collider> wheelModelCollider;    // solid stand-in while the wheel collider is off
    Ref<Transform> suspension;           // optional fork or swing part carrying the wheel model
    float suspensionExpensionSpeed = 2;  // per second, return to rest in the air
    bool isFrontWheel = false;
    bool hasSteer = false;
    bool hasPower = true;
    bool hasBrake = true;
    bool hasHandbrake = false;  // cleared on a front wheel at start
    bool useExtreamDrift = false;
    WheelFrictionCurve forwardFrictionCurve;
    WheelFrictionCurve sidewaysFrictionCurve;
    float wheelSlipAmountForward = 0;
    float wheelSlipAmountSideways = 0;
    static constexpr float MAX_SLIP = 0.15f;
    float minForwardStiffness = 0.75f;
    float maxForwardStiffness = 1;
    float minSidewaysStiffness = 0.75f;
    float maxSidewaysStiffness = 1;
    Template skidmarkManagerPrefab;  // optional
    Ref<qvSkidmarkManager> skidmarkManager;
    int lastSkidmark = -1;                                      // -1: no open strip
    std::vector<Ref<qvParticleEmitter>> wheelSmokeEmitterList;  // index = ground index
    Ref<AudioSource> audioSource;
    std::shared_ptr<const AudioClip> audioClip;
    float audioVolume = 0.8f;
    Ref<qvRearAxle> rearAxle;                // optional
    Ref<qvShockAbsorber> rearShockAbsorber;  // optional
    bool debugMode = false;
    float debugMotorTorque = 0, debugBrakeTorque = 0, debugSteer = 0;

    void Awake() override;
    void Start() override;

    virtual bool WheelColliderEnable() const { return _wheelColliderEnable; }
    virtual void SetWheelColliderEnable(bool value);
    virtual void SetWheelFrictionData();
    virtual void UpdateWheelCollider(float deltaTime);
    virtual void UpdateWheelAlignment(float deltaTime);
    virtual void UpdateFrictions();
    virtual void UpdateSkidMarks(float deltaTime);
    virtual void UpdateDrift();
    virtual void UpdateAudio();
    virtual void UpdateWheelSmoke();
    virtual void ApplySteering(float steerInput, float angle, bool isSingle);
    virtual void ApplyBrakeTorque(float torque);
    virtual void ApplyMotorTorque(float torque);
    void SetSkidmarkManager();
    void SetWheelSmokePlayer();

    bool isGrounded = false;
    int groundIndex = 0;
    float totalSlip = 0;
    Ref<qvMotorcycleBase> vc;
    WheelHit wheelHit;
    Vector3 wheelPosition{0, 0, 0};
    Quaternion wheelRotation{1, 0, 0, 0};
    Vector3 suspensionLocalPosition{0, 0, 0};

private:
    const GroundFrictions* Ground() const;
    bool _wheelColliderEnable = false;
    // Ground index whose smoke was last switched on, -1 none; unknown until first told.
    static constexpr int kSmokeUnknown = -2;
    int smokeEmitting_ = kSmokeUnknown;
};

}  // namespace sawari
