/*
 * Runs one wheel of the motorcycle, from its WheelCollider to what is seen and heard of it.
 * UpdateWheelCollider reads the ground contact, then sets friction, skid marks, sound and smoke
 * from it; these share groundIndex, which selects the ground entry, and totalSlip, the smoothed
 * slip compared with that entry's threshold. UpdateWheelAlignment separately moves the visible
 * wheel and suspension to match the collider. The Apply methods pass steering and torque straight
 * to the collider. Awake finds the parts, and Start needs them to set mass, curves and effects.
 */
#include "riding/motorcycle/qvMotorcycleWheel.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/effects/qvParticleEmitter.h"
#include "riding/effects/qvSkidmarkManager.h"
#include "riding/motorcycle/qvMotorcycleBase.h"
#include "riding/motorcycle/qvRearAxle.h"
#include "riding/motorcycle/qvShockAbsorber.h"
#include "riding/motorcycle/qvWheelExtension.h"

namespace sawari {

namespace {
constexpr float kSlipSmoothing = 5;     // per second: totalSlip follows the tyre's slip
constexpr float kSkidMinSpeed = 1;      // m/s: slower than this no marks and a silent tyre
constexpr float kSkidPitchDrop = 0.2f;  // pitch at full skid volume is 1 - this
}  // namespace

void qvMotorcycleWheel::Awake() {
    audioSource = GetComponent<AudioSource>();
    vc = GetComponentInParent<qvMotorcycleBase>();
    wheelCollider = GetComponent<WheelCollider>();
    if (wheelCollider) {
        wheelCollider->ConfigureVehicleSubsteps(cvs.speedThreshold, cvs.stepsBelowThreshold,
                                                cvs.stepsAboveThreshold);
    }
    // Must be found before the enable call below, which switches this collider the opposite way to
    // the wheel collider.
    if (wheelModel) wheelModelCollider = wheelModel->GetComponent<Collider>();
    SetWheelColliderEnable(true);
    // The rest pose, taken before any alignment moves the suspension; UpdateWheelAlignment
    // measures every offset from it.
    if (suspension) suspensionLocalPosition = suspension->localPosition();
}

void qvMotorcycleWheel::Start() {
    // The wheel stays without curves, marks and smoke in this case, and UpdateWheelCollider makes
    // the same two checks, so it does nothing either.
    if (!vc || !wheelCollider) {
        Debug::LogErrorOnce(this,
                            "qvMotorcycleWheel needs a qvMotorcycleBase above it and a "
                            "WheelCollider on its object");
        return;
    }
    // The machine's wheel count must be set before this runs; at 0 the division is skipped and the
    // collider keeps its own mass. A 200 kg body on two wheels with a ratio of 0.12 gives 0.12 *
    // 100 = 12 kg.
    if (vc->rb && vc->allWheelCount > 0) {
        wheelCollider->mass =
            vc->wheelColliderMassRatio * (vc->rb->mass / static_cast<float>(vc->allWheelCount));
    }
    // Overrides the registered setting, so a front wheel cannot keep a hand brake past Start.
    if (isFrontWheel) hasHandbrake = false;
    SetWheelFrictionData();
    SetSkidmarkManager();
    SetWheelSmokePlayer();
}

void qvMotorcycleWheel::SetWheelColliderEnable(bool value) {
    // A repeated value changes nothing. Otherwise the two colliders swap, so the wheel touches the
    // world either through its WheelCollider or through its model, not both.
    if (value == _wheelColliderEnable) return;
    _wheelColliderEnable = value;
    if (wheelCollider) wheelCollider->SetEnabled(value);
    if (wheelModelCollider) wheelModelCollider->SetEnabled(!value);
}

// Fills the working curves from the machine's shared data, or from the collider's own settings
// when there is none. UpdateFrictions later edits these members and writes them back, so they must
// hold complete curves first.
void qvMotorcycleWheel::SetWheelFrictionData() {
    if (!wheelCollider) return;
    if (vc && vc->wheelFrictionData) {
        const qvWheelFrictionData& d = *vc->wheelFrictionData;
        forwardFrictionCurve.extremumSlip = d.forwardExtremumSlip;
        forwardFrictionCurve.extremumValue = d.forwardExtremumValue;
        forwardFrictionCurve.asymptoteSlip = d.forwardAsymptoteSlip;
        forwardFrictionCurve.asymptoteValue = d.forwardAsymptoteValue;
        sidewaysFrictionCurve.extremumSlip = d.sidewaysExtremumSlip;
        sidewaysFrictionCurve.extremumValue = d.sidewaysExtremumValue;
        sidewaysFrictionCurve.asymptoteSlip = d.sidewaysAsymptoteSlip;
        sidewaysFrictionCurve.asymptoteValue = d.sidewaysAsymptoteValue;
    } else {
        forwardFrictionCurve = wheelCollider->forwardFriction;
        sidewaysFrictionCurve = wheelCollider->sidewaysFriction;
    }
    wheelCollider->forwardFriction = forwardFrictionCurve;
    wheelCollider->sidewaysFriction = sidewaysFrictionCurve;
}

void qvMotorcycleWheel::SetSkidmarkManager() {
    if (!skidmarkManagerPrefab) return;
    if (!vc || !vc->groundData) {
        Debug::LogErrorOnce(this, "qvMotorcycleWheel: the motorcycle has no groundData");
        return;
    }
    GameObject& made = scene().Instantiate(skidmarkManagerPrefab);
    skidmarkManager = made.GetComponent<qvSkidmarkManager>();
    // The manager gets the same ground list that groundIndex refers to, so the index passed to
    // AddSkidMark means the same entry on both sides.
    if (skidmarkManager) skidmarkManager->Initialize(*vc->groundData);
}

void qvMotorcycleWheel::SetWheelSmokePlayer() {
    wheelSmokeEmitterList.clear();
    // The remembered state described the old emitters, so it is dropped together with them.
    smokeEmitting_ = kSmokeUnknown;
    if (!vc || !vc->groundData) return;
    for (const GroundFrictions& ground : vc->groundData->groundFrictions) {
        if (!ground.slipSmokePrefab) {
            Debug::LogErrorOnce(this, "qvMotorcycleWheel: a ground entry has no slipSmokePrefab");
            // An empty slot keeps this list parallel to groundFrictions; without it, a missing
            // prefab at entry 1 would make entry 2 play the smoke of entry 3.
            wheelSmokeEmitterList.emplace_back();
            continue;
        }
        GameObject& smoke = scene().Instantiate(ground.slipSmokePrefab);
        smoke.transform().SetParent(&transform(), false);
        smoke.transform().SetLocalPosition(Vec3::zero);
        smoke.transform().SetLocalRotation(Quat::identity);
        wheelSmokeEmitterList.emplace_back(smoke.GetComponent<qvParticleEmitter>());
    }
}

const GroundFrictions* qvMotorcycleWheel::Ground() const {
    if (!vc || !vc->groundData || vc->groundData->groundFrictions.empty()) {
        Debug::LogErrorOnce(this, "qvMotorcycleWheel: the motorcycle has no ground entries");
        return nullptr;
    }
    const auto& list = vc->groundData->groundFrictions;
    // A negative index turns into a huge unsigned number, so one comparison covers both ends: with
    // three entries, -1 and 3 both fall back to entry 0. The pointer refers into the shared list
    // and is null only when there are no entries.
    size_t i = static_cast<size_t>(groundIndex);
    return &list[i < list.size() ? i : 0];
}

void qvMotorcycleWheel::UpdateWheelCollider(float deltaTime) {
    if (!wheelCollider || !vc) return;
    // A tyre in the air reports an empty contact; clear it so nothing stale is read.
    wheelHit = WheelHit{};
    isGrounded = wheelCollider->GetGroundHit(wheelHit);
    groundIndex = vc->groundData
                      ? qvWheelExtension::GetGroundIndex(transform(), wheelHit, *vc->groundData)
                      : 0;
    // Without ground entries the step ends here, and friction and effects keep their last state.
    if (!Ground()) return;
    UpdateFrictions();
    // Must come before sound and smoke, because it refreshes the totalSlip they both test.
    UpdateSkidMarks(deltaTime);
    UpdateAudio();
    UpdateWheelSmoke();
}

void qvMotorcycleWheel::UpdateFrictions() {
    const GroundFrictions* ground = Ground();
    if (!ground || !wheelCollider) return;
    qvWheelExtension::UpdateFrictionCurve(*ground, isFrontWheel, vc->handBrakeInput,
                                          maxForwardStiffness, maxSidewaysStiffness,
                                          forwardFrictionCurve, sidewaysFrictionCurve);
    // Drift runs after the ground rule and replaces only the extremum and asymptote values,
    // leaving the slips of both curves as they were. The collider sees none of this until the
    // curves are assigned below.
    if (useExtreamDrift) UpdateDrift();
    wheelCollider->forwardFriction = forwardFrictionCurve;
    wheelCollider->sidewaysFriction = sidewaysFrictionCurve;
    wheelCollider->wheelDampingRate = ground->wheelDampingRate;
}

void qvMotorcycleWheel::UpdateDrift() {
    // Without a body the wheel counts as standing still. The one slip speed derived from this
    // feeds both the forward and the sideways friction.
    Vector3 velocity = vc && vc->rb ? vc->rb->velocity() : Vec3::zero;
    float s = qvWheelExtension::GetRelativeSlipVelocity(transform(), velocity, wheelHit);
    qvDriftFriction f = qvWheelExtension::GetDriftForwardFriction(
        transform(), isFrontWheel, s, minForwardStiffness, maxForwardStiffness);
    forwardFrictionCurve.extremumValue = f.extremumValue;
    forwardFrictionCurve.asymptoteValue = f.asymptoteValue;
    qvDriftFriction side = qvWheelExtension::GetDriftSidewaysFriction(
        transform(), isFrontWheel, s, minSidewaysStiffness, maxSidewaysStiffness);
    sidewaysFrictionCurve.extremumValue = side.extremumValue;
    sidewaysFrictionCurve.asymptoteValue = side.asymptoteValue;
}

void qvMotorcycleWheel::UpdateSkidMarks(float deltaTime) {
    const GroundFrictions* ground = Ground();
    // A ground entry also proves that vc is set, since Ground() returns null without it; the code
    // below relies on that.
    if (!ground) return;
    if (isGrounded) {
        wheelSlipAmountForward = std::abs(wheelHit.forwardSlip);
        wheelSlipAmountSideways = std::abs(wheelHit.sidewaysSlip);
    } else {
        // Zero slip in the air lets totalSlip fade instead of dropping at once, so sound and smoke
        // can outlast the contact briefly while the marks stop immediately.
        wheelSlipAmountForward = 0;
        wheelSlipAmountSideways = 0;
    }
    float slip = (wheelSlipAmountForward + wheelSlipAmountSideways) * 0.5f;
    // Moves a share of the gap per step: slips of 0.4 and 0.2 average 0.3, and with a 0.02 s step
    // the share is 5 * 0.02 = 0.1, so totalSlip goes from 0 to 0.03. The clamp prevents overshoot
    // in steps longer than 0.2 s.
    totalSlip += Mathf::Clamp01(kSlipSmoothing * deltaTime) * (slip - totalSlip);

    // A tyre in the air has no contact to mark: the strip ends at once.
    bool skidding = isGrounded && totalSlip > ground->slip && vc->velocityMagnitude > kSkidMinSpeed;
    if (skidding && skidmarkManager) {
        Vector3 velocity = vc->rb ? vc->rb->velocity() : Vec3::zero;
        // The mark is placed two steps ahead of the contact: at 10 m/s and 0.02 s that is 0.4 m.
        // Its strength is only the slip above the threshold. The returned index goes in again next
        // step to continue the same strip.
        lastSkidmark = skidmarkManager->AddSkidMark(wheelHit.point + velocity * 2.0f * deltaTime,
                                                    wheelHit.normal, totalSlip - ground->slip,
                                                    lastSkidmark, groundIndex, width);
    } else {
        // Breaks the strip, so the next skid does not get joined to the end of this one.
        lastSkidmark = -1;
    }
}

void qvMotorcycleWheel::UpdateAudio() {
    const GroundFrictions* ground = Ground();
    if (!ground || !audioSource) return;
    if (totalSlip > ground->slip) {
        audioClip = ground->acSkid;
        audioVolume = ground->volume;
        // Clip and Play are touched only on a change, so a steady skid is not started again every
        // step.
        if (audioSource->clip != audioClip) audioSource->clip = audioClip;
        if (!audioSource->isPlaying()) audioSource->Play();
        if (vc->velocityMagnitude > kSkidMinSpeed) {
            // A totalSlip of 0.5 on ground with volume 0.8 gives volume 0.4 and pitch 1 - 0.2 *
            // 0.4 = 0.92. A wheel slipping on a nearly still machine takes the other branch, where
            // the clip keeps playing muted.
            audioSource->volume = Mathf::Clamp01(totalSlip) * audioVolume;
            audioSource->pitch = 1 - kSkidPitchDrop * Mathf::Clamp01(audioSource->volume);
        } else {
            audioSource->volume = 0;
        }
    } else {
        audioSource->volume = 0;
        if (audioSource->isPlaying()) audioSource->Stop();
    }
}

void qvMotorcycleWheel::UpdateWheelSmoke() {
    const GroundFrictions* ground = Ground();
    if (!ground) return;
    bool smoking = totalSlip > ground->slip;
    // The emitters keep what they were told: tell them again only when it changes.
    int emitting = smoking ? groundIndex : -1;
    if (emitting == smokeEmitting_) return;
    smokeEmitting_ = emitting;
    for (size_t i = 0; i < wheelSmokeEmitterList.size(); ++i) {
        if (qvParticleEmitter* e = wheelSmokeEmitterList[i].get()) {
            // Every emitter is told, not just the new one, so going from ground 0 to ground 2
            // stops the first in the same pass that starts the other.
            e->EmitMultiply(smoking && static_cast<int>(i) == groundIndex ? 1.0f : 0.0f);
        }
    }
}

void qvMotorcycleWheel::UpdateWheelAlignment(float deltaTime) {
    if (!wheelCollider) return;
    wheelCollider->GetWorldPose(wheelPosition, wheelRotation);
    if (wheelModel) {
        // Revolutions per minute become degrees for this frame: 120 rpm is 720 degrees per second,
        // or 14.4 degrees in 0.02 s. The turn adds to the model's present rotation.
        wheelModel->Rotate(Vec3::right, wheelCollider->rpm() / 60.0f * 360.0f * deltaTime);
    }
    if (!suspension) return;
    // A local probe leaves wheelHit as UpdateWheelCollider filled it.
    WheelHit probe;
    if (wheelCollider->GetGroundHit(probe)) {
        Transform& t = wheelCollider->transform();
        // The middle of the travel lies half the suspension distance below the collider. With 0.2
        // m of travel that is 0.1 m down; a wheel centre 0.04 m down is then 0.06 from it, and the
        // suspension is set 0.06 above its rest height.
        Vector3 middle = t.position() + t.up() * (wheelCollider->suspensionDistance * -0.5f);
        float d = Vec3::Distance(middle, wheelPosition);
        suspension->SetLocalPosition(
            {suspensionLocalPosition.x, suspensionLocalPosition.y + d, suspensionLocalPosition.z});
    } else {
        // In the air the suspension eases back to its rest pose instead of jumping, and the clamp
        // stops a long frame from carrying it past.
        suspension->SetLocalPosition(
            Vec3::Lerp(suspension->localPosition(), suspensionLocalPosition,
                       Mathf::Clamp01(suspensionExpensionSpeed * deltaTime)));
    }
    // Called after the suspension has moved, so anything they read from it belongs to this frame.
    // A wheel without a suspension has already returned and updates neither.
    if (rearAxle) rearAxle->UpdateRotation();
    if (rearShockAbsorber) rearShockAbsorber->UpdateScale();
}

// The input serves only as a test for zero, which forces the wheel straight; otherwise the angle
// is taken as given, in full and without scaling by the input.
void qvMotorcycleWheel::ApplySteering(float steerInput, float angle, bool /*isSingle*/) {
    if (wheelCollider) wheelCollider->steerAngle = steerInput == 0 ? 0 : angle;
}

void qvMotorcycleWheel::ApplyBrakeTorque(float torque) {
    if (wheelCollider) wheelCollider->brakeTorque = torque;
}

// The collider keeps this torque until the next call, which is why WheelTorque sends explicit
// zeros to stop a wheel from driving.
void qvMotorcycleWheel::ApplyMotorTorque(float torque) {
    if (wheelCollider) wheelCollider->motorTorque = torque;
}

// Lists the tunables and links by name. A Range belongs to the Field just before it, so the pairs
// must stay together when entries are moved. Running state such as totalSlip and groundIndex is
// not listed.
void qvMotorcycleWheel::RegisterFields(ComponentRegistry& r) {
    using W = qvMotorcycleWheel;
    r.Register<W>("qvMotorcycleWheel")
        .Reference("wheelModel", &W::wheelModel, "Transform")
        .Reference("suspension", &W::suspension, "Transform")
        .Reference("rearAxle", &W::rearAxle, "qvRearAxle")
        .Reference("rearShockAbsorber", &W::rearShockAbsorber, "qvShockAbsorber")
        .Field("width", &W::width, "m")
        .Range(0, 2)
        .Field("suspensionExpensionSpeed", &W::suspensionExpensionSpeed, "1/s")
        .Range(0, 1000)
        .Field("isFrontWheel", &W::isFrontWheel)
        .Field("hasSteer", &W::hasSteer)
        .Field("hasPower", &W::hasPower)
        .Field("hasBrake", &W::hasBrake)
        .Field("hasHandbrake", &W::hasHandbrake)
        .Field("useExtreamDrift", &W::useExtreamDrift)
        .Field("minForwardStiffness", &W::minForwardStiffness)
        .Range(0, 10)
        .Field("maxForwardStiffness", &W::maxForwardStiffness)
        .Range(0, 10)
        .Field("minSidewaysStiffness", &W::minSidewaysStiffness)
        .Range(0, 10)
        .Field("maxSidewaysStiffness", &W::maxSidewaysStiffness)
        .Range(0, 10)
        .Field("audioVolume", &W::audioVolume)
        .Range(0, 1)
        .Field("debugMode", &W::debugMode);
}

}  // namespace sawari
