/*
 * Drives a car from a few input fields, which the player's controls fill in Update or, with
 * canControl off, other code does. Each FixedUpdate measures the forward speed, looks for a crash,
 * lets Drive write steering and torques to the wheel colliders, then decides on sleep, adds body
 * forces and rights a car lying over. Those steps share speed_, steer_ and the torques just
 * written, so their order counts. LateUpdate only poses the drawn wheels and steering wheel from
 * that state.
 */
#include "platform/packages/car/CarController.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/packages/car/CarSettings.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Mesh.h"

namespace sawari {

namespace {
// Metres per second to km/h: 10 m/s is 36 km/h.
constexpr float kKmh = 3.6f;
constexpr float kSwitchDirectionKmh = 1.5f;  // below this the brake pedal selects reverse
// km/h under which a car given no throttle is held on its brakes (an automatic left in gear
// with a foot on the brake): nobody pressing anything never rolls down a hill.
constexpr float kHoldKmh = 1.5f;
// Standing still for this long, parked, the car sleeps (the physics' own measures of rest).
constexpr float kRestSpeed = 0.05f;  // m/s
constexpr float kRestTurn = 0.05f;   // rad/s
constexpr float kRestTime = 2.0f;    // s
}  // namespace

// Without a body, FixedUpdate returns at once and the car never drives; the helpers it calls rely
// on that check and use body_ unguarded.
void CarController::Awake() {
    body_ = GetComponent<Rigidbody>();
    if (!body_) Debug::LogErrorOnce(this, "CarController: no Rigidbody on the car");
}

// Does nothing on a running engine, so a repeated call cannot drop the revs back to idle.
void CarController::StartEngine() {
    if (engineRunning_) return;
    engineRunning_ = true;
    drivetrain.rpm = drivetrain.idleRPM;
    if (AudioSource* s = engineSound.get(); s && !s->isPlaying()) s->Play();
}

// Drive gives no axle torque once the flag is off, while steering and brakes go on working, so the
// car coasts.
void CarController::KillEngine() {
    if (!engineRunning_) return;
    engineRunning_ = false;
    drivetrain.rpm = 0;
    if (AudioSource* s = engineSound.get()) s->Stop();
}

// Blends linearly between the two angles and stays at the narrower one beyond the set speed. With
// the defaults, 50 km/h gives t = 0.5 and 38 + (8 - 38) * 0.5 = 23 degrees. Reversing narrows it
// as well, since the speed's sign is dropped.
float CarController::SteerLimit() const {
    float t =
        std::clamp(std::fabs(speed_) / std::max(highspeedsteerAngleAtspeed, 1.0f), 0.0f, 1.0f);
    return steerAngle + (highspeedsteerAngle - steerAngle) * t;
}

void CarController::Update() {
    if (canControl) ReadPlayerInput();
    if (AudioSource* s = engineSound.get(); s && engineRunning_) {
        const CarDrivetrain& d = drivetrain;
        // Where the revs lie between idle and maximum, 0 to 1. Pitch then runs from 0.7 to 2.0,
        // and volume from 0.35 to 0.85 with the throttle.
        float r =
            std::clamp((d.rpm - d.idleRPM) / std::max(d.maxRPM - d.idleRPM, 1.0f), 0.0f, 1.0f);
        s->pitch = 0.7f + 1.3f * r;
        s->volume = 0.35f + 0.5f * throttleInput;
    }
}

void CarController::ReadPlayerInput() {
    // One pedal axis: up / right trigger drives, down / left trigger brakes; held at a stop it
    // selects reverse, where the two swap.
    float pedal = std::clamp(
        Input::GetAxis("Vertical") + Input::GetAxis("RightTrigger") - Input::GetAxis("LeftTrigger"),
        -1.0f, 1.0f);
    // At 20 km/h forward a full down pedal brakes; once the speed falls below 1.5 km/h the same
    // pedal selects reverse and becomes full throttle. The 0.1 dead zone stops a slightly
    // off-centre stick from changing direction.
    if (!reverse_ && pedal < -0.1f && speed_ < kSwitchDirectionKmh) reverse_ = true;
    if (reverse_ && pedal > 0.1f && speed_ > -kSwitchDirectionKmh) reverse_ = false;
    // Flipped in reverse, so a positive value means throttle in either direction and a negative
    // one means brake.
    float drive = reverse_ ? -pedal : pedal;
    throttleInput = std::max(drive, 0.0f);
    brakeInput = std::max(-drive, 0.0f);
    steerInput = std::clamp(Input::GetAxis("Horizontal"), -1.0f, 1.0f);
    bool keys = Input::GetKey("A") || Input::GetKey("D") || Input::GetKey("LeftArrow") ||
                Input::GetKey("RightArrow");
    // Let go, the wheels come back at the keys' pace until something else steers.
    steerByKeys = keys || (steerByKeys && steerInput == 0);
    handbrakeInput = (Input::GetKey("Space") || Input::GetButton("X")) ? 1.0f : 0.0f;
}

void CarController::FixedUpdate() {
    Rigidbody* body = body_.get();
    if (!body) return;
    const float dt = Time::fixedDeltaTime();
    // Only motion along the car's own forward axis counts, so a sideways slide reads as little
    // speed.
    speed_ = transform().InverseTransformDirection(body->velocity()).z * kKmh;
    DetectCrash(dt);
    Drive(dt);
    WheelCollider* w[4];
    for (int i = 0; i < 4; ++i) w[i] = wheelColliders[static_cast<size_t>(i)].get();
    // Has to follow Drive, because it judges the car by the steering and wheel torques Drive has
    // just set.
    RestWhenParked(dt);
    // Asleep, the car stands as it lay: its forces would only wake it.
    if (!body->IsSleeping()) {
        if (w[FrontLeft] && w[FrontRight]) AntiRoll(*w[FrontLeft], *w[FrontRight], antiRollFront);
        if (w[RearLeft] && w[RearRight]) AntiRoll(*w[RearLeft], *w[RearRight], antiRollRear);
        bool grounded = false;
        for (WheelCollider* wheel : w) grounded = grounded || (wheel && wheel->isGrounded());
        // Presses along the car's own down axis and grows with speed: 200 N at 100 km/h by
        // default. With no wheel on the ground it is left out, so it does not push a car in the
        // air.
        if (grounded) body->AddForce(-transform().up() * std::fabs(speed_) * downforce);
    }
    AutoReset(dt);
}

// Sleep needs two unbroken seconds of rest, as any failed condition sets the timer back to zero.
// The brake condition is met on a standing car because Drive holds the brakes when no throttle is
// given. A missing or airborne wheel keeps the car awake.
void CarController::RestWhenParked(float dt) {
    Rigidbody* body = body_.get();
    bool parked = throttleInput == 0 && steerInput == 0 && steer_ == 0 && !body->isKinematic;
    for (const Ref<WheelCollider>& wheel : wheelColliders) {
        const WheelCollider* w = wheel.get();
        parked = parked && w && w->isGrounded() && w->motorTorque == 0 && w->brakeTorque > 0;
    }
    bool still = Vec3::Magnitude(body->velocity()) < kRestSpeed &&
                 Vec3::Magnitude(body->angularVelocity()) < kRestTurn;
    if (!parked || body->IsSleeping() || !still) {
        stillFor_ = 0;
        return;
    }
    stillFor_ += dt;
    if (stillFor_ >= kRestTime) body->Sleep();
}

// Goes over the wheels twice: the first pass steers and averages the driven wheels' rpm, the
// drivetrain turns that into an axle torque, and the second pass shares out drive and brakes.
void CarController::Drive(float dt) {
    float target = std::clamp(steerInput, -1.0f, 1.0f);
    float rate = steerRate;
    if (steerByKeys) {
        // True when the target is nearer the centre or on the other side. Going from 0.5 to a
        // target of -1, the wheels return at the quick rate until they reach the centre, then turn
        // in at the slower one. In a 0.02 s step that is 0.12 against 0.032.
        bool straightening = std::fabs(target) < std::fabs(steer_) || target * steer_ < 0;
        rate = straightening ? keySteerReturnRate : keySteerRate;
    }
    steer_ = Mathf::MoveTowards(steer_, target, rate * dt);
    float angle = steer_ * SteerLimit();

    float wheelRPM = 0;
    int driven = 0;
    for (int i = 0; i < 4; ++i) {
        WheelCollider* wheel = wheelColliders[static_cast<size_t>(i)].get();
        if (!wheel) continue;
        bool front = i == FrontLeft || i == FrontRight;
        if (front) wheel->steerAngle = angle;
        // Picks the driven axle: front wheels when the flag is set, rear wheels when it is not.
        if (front == frontWheelDrive) {
            wheelRPM += wheel->rpm();
            ++driven;
        }
    }
    // Averages over the driven wheels that exist, so a missing one does not pull the rpm down;
    // with none it stays 0.
    if (driven > 0) wheelRPM /= static_cast<float>(driven);

    drivetrain.UpdateRPM(wheelRPM, throttleInput, engineRunning_);
    // A shift opens a pause of shiftTime in which the wheels get no drive and no further shift is
    // tried.
    shiftPause_ = std::max(0.0f, shiftPause_ - dt);
    if (engineRunning_ && shiftPause_ <= 0 && drivetrain.Shift(reverse_)) {
        shiftPause_ = drivetrain.shiftTime;
    }
    // Above the cap only the drive is cut and no brake is added, so a slope can still carry the
    // car faster. Reverse speed is negative, hence the sign change.
    bool overCap = reverse_ ? -speed_ > maxReverseSpeed : speed_ > maxspeed;
    float axle = 0;
    if (engineRunning_ && shiftPause_ <= 0 && !overCap) axle = drivetrain.AxleTorque(throttleInput);
    float perWheel = driven > 0 ? axle / static_cast<float>(driven) : 0;

    float rolling = throttleInput < 0.05f ? rollingResistanceTorque : 0;
    bool hold = throttleInput < 0.05f && std::fabs(speed_) < kHoldKmh;
    for (int i = 0; i < 4; ++i) {
        WheelCollider* wheel = wheelColliders[static_cast<size_t>(i)].get();
        if (!wheel) continue;
        bool front = i == FrontLeft || i == FrontRight;
        wheel->motorTorque = front == frontWheelDrive ? perWheel : 0;
        // The rear brakes take a little less: braking moves the load forward.
        float brake = std::clamp(brakeInput, 0.0f, 1.0f) * brakeTorque * (front ? 1.0f : 0.7f);
        if (!front) brake += std::clamp(handbrakeInput, 0.0f, 1.0f) * handbrakeTorque;
        // Holding raises the brakes to at least brakeTorque: a front wheel with no input gets 2200
        // N·m by default and not just the 30 of rolling resistance. A rear wheel on the full hand
        // brake keeps its higher 5030.
        wheel->brakeTorque = hold ? std::max(brake + rolling, brakeTorque) : brake + rolling;
    }
}

// Compares the wheel's centre with the top of its travel along the suspension: 0.05 m below the
// top with 0.2 m of travel gives 0.75. A wheel in the air counts as fully out, and the distance
// check avoids a division by zero.
float CarController::Travel(const WheelCollider& wheel) const {
    if (!wheel.isGrounded() || wheel.suspensionDistance <= 0) return 0;
    Vector3 centre = wheel.GetWorldPosition();
    Vector3 top = wheel.transform().TransformPoint(wheel.center);
    float down = Vec3::Dot(top - centre, wheel.transform().up());
    return std::clamp(1.0f - down / wheel.suspensionDistance, 0.0f, 1.0f);
}

void CarController::AntiRoll(WheelCollider& left, WheelCollider& right, float stiffness) {
    Rigidbody* body = body_.get();
    // Positive when the left side is pressed in further. Travel of 0.75 against 0.25 at a
    // stiffness of 9000 gives 4500 N, up on the left and down on the right.
    float force = (Travel(left) - Travel(right)) * stiffness;
    if (force == 0) return;
    Vector3 up = transform().up();
    // The more compressed side is pushed up, the other pulled down: the body rolls less.
    if (left.isGrounded()) body->AddForceAtPosition(up * force, left.transform().position());
    if (right.isGrounded()) body->AddForceAtPosition(-up * force, right.transform().position());
}

// Compares the velocity with that of the last step, so it has to run on every step to keep the
// stored value fresh. At a 0.02 s step, the default 60 m/s² means a change of 1.2 m/s counts as a
// hit.
void CarController::DetectCrash(float dt) {
    Vector3 v = body_->velocity();
    Vector3 change = v - lastVelocity_;
    bool known = haveLastVelocity_;
    lastVelocity_ = v;
    haveLastVelocity_ = true;
    // The first step, and the first after an auto-reset, has no earlier velocity to compare with
    // and only stores one.
    if (!known || dt <= 0) return;
    float strength = Vec3::Magnitude(change);
    if (strength / dt < crashAcceleration) return;
    ++crashes_;
    // Two points per m/s lost or gained: a dead stop from 10 m/s costs 20. Health drops whether or
    // not dents are on.
    health = std::max(0.0f, health - strength * 2.0f);
    if (!useDamage) return;
    // The car was pushed away from what it hit: that side takes the dent.
    Vector3 towardHit = transform().InverseTransformDirection(-change / strength);
    Dent(towardHit, strength);
}

void CarController::Dent(const Vector3& towardHit, float strength) {
    MeshFilter* filter = bodyMesh.get();
    if (!filter || !filter->mesh) return;
    // Also true if another mesh has been put on the filter since, in which case that one is copied
    // and dented from then on.
    if (ownMesh_ != filter->mesh) {
        // Cars share their body mesh until the first dent.
        ownMesh_ = std::make_shared<Mesh>(*filter->mesh);
        filter->mesh = ownMesh_;
    }
    const Transform& meshSpace = filter->transform();
    // Goes from the car's space through the world to the mesh's, because the body model may be
    // turned relative to the car.
    Vector3 dir = meshSpace.InverseTransformDirection(transform().TransformDirection(towardHit));
    // The impact point: where the direction of the hit leaves the mesh's box.
    const std::vector<Vector3>& source = ownMesh_->vertices();
    if (source.empty()) return;
    const Bounds& box = ownMesh_->bounds();
    // Adds up how far the box reaches along each part of dir. For a head-on hit, dir (0, 0, 1)
    // with extents (0.9, 0.6, 2.1) gives 2.1, the middle of the front face.
    Vector3 reach =
        Vec3::Scale(box.extents, Vector3(std::fabs(dir.x), std::fabs(dir.y), std::fabs(dir.z)));
    Vector3 impact = box.center + dir * (reach.x + reach.y + reach.z);
    // One centimetre per m/s up to maxDent: 10 m/s dents 0.10 m, and from 12 m/s on the default
    // 0.12 m limit holds.
    float depth = std::min(maxDent, strength * 0.01f);
    std::vector<Vector3> dented = source;
    for (Vector3& p : dented) {
        float d = Vec3::Distance(p, impact);
        // dir points out towards the obstacle, so subtracting it pushes the vertex inwards. The
        // push fades linearly: 0.3 m from the impact with a 0.6 m radius, a vertex moves half the
        // depth. A radius of 0 moves nothing and never reaches the division.
        if (d < dentRadius) p -= dir * depth * (1.0f - d / dentRadius);
    }
    ownMesh_->SetVertices(std::move(dented));
    // Lighting needs normals that fit the new shape, and the next Dent finds its impact point from
    // these bounds.
    ownMesh_->RecalculateNormals();
    ownMesh_->RecalculateBounds();
}

void CarController::AutoReset(float dt) {
    if (!CarSettings::autoReset) {
        upsideDown_ = 0;
        return;
    }
    Rigidbody* body = body_.get();
    // A dot product below 0.5 means the car leans more than 60 degrees from upright.
    bool onSide = Vec3::Dot(transform().up(), Vec3::up) < 0.5f;
    // Counts only while the car is also almost still; rolling on or tipping back starts the wait
    // again.
    upsideDown_ = onSide && Vec3::Magnitude(body->velocity()) < 1.0f ? upsideDown_ + dt : 0;
    if (upsideDown_ < CarSettings::autoResetSeconds) return;
    upsideDown_ = 0;
    Vector3 forward = Vec3::ProjectOnPlane(transform().forward(), Vec3::up);
    // With the nose pointing nearly straight up or down, its level part is too short to give a
    // heading, so the roof's direction is used.
    if (Vec3::Magnitude(forward) < 0.1f) forward = Vec3::ProjectOnPlane(transform().up(), Vec3::up);
    // Raised by a metre so that the car, once turned upright, drops onto its wheels and does not
    // start inside the ground.
    transform().SetPositionAndRotation(transform().position() + Vec3::up * 1.0f,
                                       Quat::LookRotation(forward, Vec3::up));
    body->SetVelocity(Vec3::zero);
    body->SetAngularVelocity(Vec3::zero);
    // Otherwise the next step would compare against the velocity from before the reset and might
    // count the change as a crash.
    haveLastVelocity_ = false;
    Debug::Log("CarController: ", gameObject().name(), " put back on its wheels");
}

void CarController::LateUpdate() {
    // The wheel models and the steering wheel are only seen: placed when the frame is drawn.
    if (!scene().rendering) return;
    for (int i = 0; i < 4; ++i) {
        WheelCollider* wheel = wheelColliders[static_cast<size_t>(i)].get();
        Transform* model = wheelModels[static_cast<size_t>(i)].get();
        if (!wheel || !model) continue;
        Vector3 p;
        Quaternion r;
        wheel->GetWorldPose(p, r);
        model->SetPositionAndRotation(p, r);
    }
    if (Transform* sw = steeringWheel.get()) {
        // The rest pose is taken once, before the first turn; each frame then turns from it, so
        // rotations do not add up.
        if (!steeringWheelRestKnown_) {
            steeringWheelRest_ = sw->localRotation();
            steeringWheelRestKnown_ = true;
        }
        // Half the range goes to each side: with 450 degrees, full right lock turns the wheel by
        // -225.
        sw->SetLocalRotation(steeringWheelRest_ *
                             Quat::AngleAxis(-steer_ * steeringWheelTurn * 0.5f, Vec3::forward));
    }
}

// The strings are the names scene and prefab files use, so renaming one breaks files that already
// set it, even if the member keeps its name.
void CarController::RegisterFields(ComponentRegistry& r) {
    using C = CarController;
    using D = CarDrivetrain;
    auto b = r.Register<C>("CarController");
    // Listed in the order of the Wheel enum, since the index i picks the array slot each name
    // fills.
    const char* wheels[] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};
    for (size_t i = 0; i < 4; ++i) {
        b.ReferenceAt(std::string("wheelColliders.") + wheels[i], &C::wheelColliders, i,
                      "WheelCollider");
        b.ReferenceAt(std::string("wheelModels.") + wheels[i], &C::wheelModels, i, "Transform");
    }
    // Some lower limits sit above zero: highspeedsteerAngleAtspeed starts at 1, the same floor
    // SteerLimit puts under its divisor.
    b.Reference("steeringWheel", &C::steeringWheel, "Transform")
        .Reference("engineSound", &C::engineSound, "AudioSource")
        .Reference("bodyMesh", &C::bodyMesh, "MeshFilter")
        .Field("drivetrain.idleRPM", &C::drivetrain, &D::idleRPM, "rpm")
        .Range(0, 100000)
        .Field("drivetrain.maxRPM", &C::drivetrain, &D::maxRPM, "rpm")
        .Range(1, 100000)
        .Field("drivetrain.shiftUpRPM", &C::drivetrain, &D::shiftUpRPM, "rpm")
        .Range(0, 100000)
        .Field("drivetrain.shiftDownRPM", &C::drivetrain, &D::shiftDownRPM, "rpm")
        .Range(0, 100000)
        .Field("drivetrain.shiftTime", &C::drivetrain, &D::shiftTime, "s")
        .Range(0, 10)
        .Field("drivetrain.reverseRatio", &C::drivetrain, &D::reverseRatio)
        .Range(0.01, 100)
        .Field("drivetrain.finalDrive", &C::drivetrain, &D::finalDrive)
        .Range(0.01, 100)
        .Field("drivetrain.efficiency", &C::drivetrain, &D::efficiency)
        .Range(0, 1)
        .Field("drivetrain.launchRPM", &C::drivetrain, &D::launchRPM, "rpm")
        .Range(0, 100000)
        .Field("frontWheelDrive", &C::frontWheelDrive)
        .Field("maxspeed", &C::maxspeed, "km/h")
        .Range(0, 1000)
        .Field("maxReverseSpeed", &C::maxReverseSpeed, "km/h")
        .Range(0, 1000)
        .Field("steerAngle", &C::steerAngle, "degrees")
        .Range(0, 90)
        .Field("highspeedsteerAngle", &C::highspeedsteerAngle, "degrees")
        .Range(0, 90)
        .Field("highspeedsteerAngleAtspeed", &C::highspeedsteerAngleAtspeed, "km/h")
        .Range(1, 1000)
        .Field("steeringWheelTurn", &C::steeringWheelTurn, "degrees")
        .Range(0, 3600)
        .Field("steerRate", &C::steerRate, "1/s")
        .Range(0, 100)
        .Field("brakeTorque", &C::brakeTorque, "N·m")
        .Range(0, 100000)
        .Field("handbrakeTorque", &C::handbrakeTorque, "N·m")
        .Range(0, 100000)
        .Field("rollingResistanceTorque", &C::rollingResistanceTorque, "N·m")
        .Range(0, 10000)
        .Field("antiRollFront", &C::antiRollFront, "N")
        .Range(0, 1e6)
        .Field("antiRollRear", &C::antiRollRear, "N")
        .Range(0, 1e6)
        .Field("downforce", &C::downforce, "N per km/h")
        .Range(0, 1000)
        .Field("useDamage", &C::useDamage)
        .Field("crashAcceleration", &C::crashAcceleration, "m/s²")
        .Range(0, 1e5)
        .Field("maxDent", &C::maxDent, "m")
        .Range(0, 1)
        .Field("dentRadius", &C::dentRadius, "m")
        .Range(0, 10)
        .Field("health", &C::health)
        .Range(0, 1e6)
        .Field("canControl", &C::canControl);
}

}  // namespace sawari
