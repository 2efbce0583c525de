#include "platform/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelTyre.h"
#include "platform/physics/bullet/BroadphaseWalk.h"
#include "platform/physics/bullet/RayShapes.h"
#include "platform/physics/bullet/WorldImpl.h"

namespace sawari {

namespace {

constexpr int kMaxWheelsPerBody = 32;
constexpr float kAnchorSpeed = 0.05f;  // m/s: a held wheel slower than this has stopped
constexpr float kAnchorSlip = 0.1f;    // m: a held contact dragged further has let go

// kg: how heavy the body feels at `arm` from its centre of mass when pushed along `dir`.
float EffectiveMass(const btRigidBody& rb, const btVector3& arm, const btVector3& dir) {
    btVector3 turn = arm.cross(dir);
    float k = rb.getInvMass() + turn.dot(rb.getInvInertiaTensorWorld() * turn);
    return k > 1e-9f ? 1.0f / k : 1e9f;
}

// Minimum-norm masses m_i with Σm = M and Σ m·(x, z) = 0 about the centre of mass; rows the
// wheel layout cannot satisfy (all wheels in one line) are dropped. Negative shares clip to 0.
void SolveSprungMasses(const float* x, const float* z, int n, float total, float* out) {
    const double* rows[3];
    double ones[kMaxWheelsPerBody], zs[kMaxWheelsPerBody], xs[kMaxWheelsPerBody];
    for (int i = 0; i < n; ++i) {
        ones[i] = 1;
        zs[i] = z[i];
        xs[i] = x[i];
    }
    rows[0] = ones;
    rows[1] = zs;
    rows[2] = xs;
    const double rhs[3] = {total, 0, 0};
    double q[3][kMaxWheelsPerBody];
    double y[3];
    int kept = 0;
    for (int k = 0; k < 3; ++k) {
        double v[kMaxWheelsPerBody];
        double scale = 0;
        for (int i = 0; i < n; ++i) {
            v[i] = rows[k][i];
            scale = std::max(scale, std::fabs(v[i]));
        }
        double known = 0;  // the part of this row's equation the kept directions already fix
        for (int j = 0; j < kept; ++j) {
            double d = 0;
            for (int i = 0; i < n; ++i) d += rows[k][i] * q[j][i];
            for (int i = 0; i < n; ++i) v[i] -= d * q[j][i];
            known += d * y[j];
        }
        double norm = 0;
        for (int i = 0; i < n; ++i) norm += v[i] * v[i];
        norm = std::sqrt(norm);
        if (norm < 1e-4 * std::max(scale, 1e-3)) continue;
        for (int i = 0; i < n; ++i) q[kept][i] = v[i] / norm;
        y[kept] = (rhs[k] - known) / norm;
        ++kept;
    }
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        double m = 0;
        for (int j = 0; j < kept; ++j) m += y[j] * q[j][i];
        out[i] = static_cast<float>(std::max(m, 0.0));
        sum += out[i];
    }
    for (int i = 0; i < n; ++i) {
        out[i] = sum > 0 ? static_cast<float>(out[i] * total / sum) : total / static_cast<float>(n);
    }
}

}  // namespace

float WheelFrictionCurve::Evaluate(float slip) const {
    float s = std::fabs(slip);
    if (extremumSlip <= 0) return s >= asymptoteSlip ? asymptoteValue : extremumValue;
    if (s <= extremumSlip) {
        // Rises with slope 2·value/slip at zero and arrives flat at the extremum.
        float t = s / extremumSlip;
        return extremumValue * t * (2 - t);
    }
    if (s >= asymptoteSlip) return asymptoteValue;
    float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    return extremumValue + (asymptoteValue - extremumValue) * t * t * (3 - 2 * t);
}

WheelCollider::WheelCollider() = default;
WheelCollider::~WheelCollider() = default;

void WheelCollider::OnEnable() {
    scene().System<PhysicsWorld>().Add(*this);
}

void WheelCollider::OnDisable() {
    if (PhysicsWorld* w = scene().FindSystem<PhysicsWorld>()) w->Remove(*this);
    grounded_ = false;
    hit_ = WheelHit{};
}

void WheelCollider::OnDestroy() {
    if (PhysicsWorld* w = scene().FindSystem<PhysicsWorld>()) w->Remove(*this);
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) {
    speedThreshold_ = speedThreshold;
    stepsBelow_ = std::max(stepsBelow, 1);
    stepsAbove_ = std::max(stepsAbove, 1);
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    hit = hit_;
    return grounded_;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    position = GetWorldPosition();
    rotation = transform().rotation() * Quat::AngleAxis(steerAngle, Vec3::up) *
               Quat::AngleAxis(spinAngle_, Vec3::right);
}

Vector3 WheelCollider::GetWorldPosition() const {
    const Transform& t = transform();
    Quaternion r = t.rotation();
    return t.position() + r * center - (r * Vec3::up) * travel_;
}

bool WheelCollider::Attach() {
    Rigidbody* rb = gameObject().GetComponentInParent<Rigidbody>();
    if (!rb || !rb->link()->registered) {
        Debug::LogErrorOnce(
            this, Debug::Concat("WheelCollider on '", name(), "' has no rigidbody above it"));
        return false;
    }
    body_ = rb;
    BodyLink& L = *rb->link();
    if (std::find(L.wheels.begin(), L.wheels.end(), this) == L.wheels.end()) {
        L.wheels.push_back(this);
    }
    L.mass = -1;  // a body on wheels never sleeps: settings are applied again
    attached_ = true;
    return true;
}

void WheelCollider::DetachFromBody() {
    if (Rigidbody* rb = body_.get()) {
        auto& list = rb->link()->wheels;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    body_.reset();
    attached_ = false;
}

namespace {

// Whether the physics will wake this sleeping body in the coming step: an awake body that
// takes part in contacts overlaps it. Its wheels must then run this step, to meet the push on
// their springs and held tyres.
bool NearAnAwakeBody(WorldImpl& world, const btRigidBody& body) {
    const btBroadphaseProxy* own = body.getBroadphaseHandle();
    if (!own) return false;
    const btBroadphasePairArray& pairs =
        world.broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& p = pairs[i];
        const btBroadphaseProxy* other = p.m_pProxy0 == own   ? p.m_pProxy1
                                         : p.m_pProxy1 == own ? p.m_pProxy0
                                                              : nullptr;
        if (!other) continue;
        const auto* o = static_cast<const btCollisionObject*>(other->m_clientObject);
        if (o && o->isActive() && !o->isStaticObject() && o->hasContactResponse()) return true;
    }
    return false;
}

}  // namespace

void WheelCollider::SimulateAll(WorldImpl& world, float dt) {
    for (WheelCollider* w : world.wheels) {
        if (!w->attached_ || !w->body_) w->Attach();
    }
    for (Rigidbody* body : world.bodies) {
        BodyLink& L = *body->link();
        if (L.wheels.empty() || !L.rb) continue;
        world.ApplySettings(*body);
        int n = std::min(static_cast<int>(L.wheels.size()), kMaxWheelsPerBody);
        if (!body->isKinematic) {
            bool wake = false, keepAwake = false;
            for (int i = 0; i < n; ++i) {
                const WheelCollider* w = L.wheels[static_cast<size_t>(i)];
                wake = wake || w->ControlsChanged();
                keepAwake = keepAwake || w->motorTorque != 0 || w->OnABody();
            }
            if (wake || keepAwake) {
                L.rb->activate(true);
            } else if (!L.rb->isActive() && !NearAnAwakeBody(world, *L.rb)) {
                continue;  // asleep and left alone: held as it lies
            }
        }
        for (int i = 0; i < n; ++i) L.wheels[static_cast<size_t>(i)]->NoteControls();
        // Shares of the body's weight, from where the wheels sit about its centre of mass.
        float xs[kMaxWheelsPerBody], zs[kMaxWheelsPerBody], shares[kMaxWheelsPerBody];
        Quaternion toLocal = Quat::Inverse(body->transform().rotation());
        Vector3 com = FromBt(L.rb->getCenterOfMassPosition());
        for (int i = 0; i < n; ++i) {
            Vector3 rel =
                toLocal * (L.wheels[static_cast<size_t>(i)]->transform().position() - com);
            xs[i] = rel.x;
            zs[i] = rel.z;
        }
        SolveSprungMasses(xs, zs, n, std::max(body->mass, 1e-7f), shares);
        for (int i = 0; i < n; ++i) L.wheels[static_cast<size_t>(i)]->sprungMass_ = shares[i];
        for (int i = 0; i < n; ++i) {
            WheelCollider* w = L.wheels[static_cast<size_t>(i)];
            if (w->isActiveAndEnabled()) w->Probe(world);
        }
        for (int i = 0; i < n; ++i) {
            WheelCollider* w = L.wheels[static_cast<size_t>(i)];
            if (w->isActiveAndEnabled()) w->Spring();
        }
        int grounded = 0, held = 0;
        float heldGrip = 0;  // N the held wheels can resist together
        for (int i = 0; i < n; ++i) {
            WheelCollider* w = L.wheels[static_cast<size_t>(i)];
            if (!w->grounded_) continue;
            ++grounded;
            if (w->isActiveAndEnabled() && BrakeHolds(*w, w->angularVelocity_, dt)) {
                ++held;
                heldGrip += w->HoldingGrip();
            }
        }
        // Everything pushing the body so far (its game forces, gravity and the springs), taken
        // before any tyre adds its own.
        // Gravity is the body's own: none when it does not use it.
        Vector3 external = FromBt(L.rb->getTotalForce() + L.rb->getGravity() * L.rb->getMass());
        for (int i = 0; i < n; ++i) {
            WheelCollider* w = L.wheels[static_cast<size_t>(i)];
            if (w->isActiveAndEnabled()) {
                w->Solve(dt, std::max(grounded, 1), external, {held, heldGrip});
            }
        }
    }
}

bool WheelCollider::ControlsChanged() const {
    return motorTorque != lastMotorTorque_ || brakeTorque != lastBrakeTorque_ ||
           steerAngle != lastSteerAngle_ || isActiveAndEnabled() != lastEnabled_;
}

void WheelCollider::NoteControls() {
    lastMotorTorque_ = motorTorque;
    lastBrakeTorque_ = brakeTorque;
    lastSteerAngle_ = steerAngle;
    lastEnabled_ = isActiveAndEnabled();
}

void WheelCollider::Probe(WorldImpl& world) {
    Rigidbody& body = *body_;
    const Transform& t = transform();
    Quaternion r = t.rotation();
    Vector3 up = r * Vec3::up;
    Vector3 top = t.position() + r * center;
    float reach = std::max(suspensionDistance, 0.0f) + std::max(radius, 0.0f);
    btVector3 from = ToBt(top), to = ToBt(top - up * reach);
    QueryFilter filter{world.owner.CollisionMask(gameObject().layer()), false, &body};
    btScalar nearest = 2;
    btVector3 normal(0, 1, 0);
    Collider* ground = nullptr;
    ForEachRayCandidate(world, filter, from, to, [&](const Candidate& c) {
        btScalar f;
        btVector3 n;
        if (RayCastShape(*c.shape, c.pose, from, to, f, n) && f < nearest) {
            nearest = f;
            normal = n;
            ground = c.collider;
        }
    });
    hit_ = WheelHit{};
    onABody_ = false;
    grounded_ = ground != nullptr && reach > 0;
    if (!grounded_) {
        travel_ = std::max(suspensionDistance, 0.0f);
        return;
    }
    float distance = nearest * reach;
    travel_ = std::clamp(distance - radius, 0.0f, std::max(suspensionDistance, 0.0f));
    hit_.point = FromBt(from + (to - from) * nearest);
    hit_.normal = Vec3::Normalize(FromBt(normal));
    hit_.collider = ground;
    onABody_ = ground->link()->body != nullptr;
    compression_ = std::max(suspensionDistance, 0.0f) - (distance - radius);
}

void WheelCollider::Spring() {
    springForce_ = 0;
    Rigidbody& body = *body_;
    if (!grounded_ || body.isKinematic) return;
    btRigidBody& rb = *body.link()->rb;
    Vector3 up = transform().rotation() * Vec3::up;
    btVector3 com = rb.getCenterOfMassPosition();
    Vector3 contactVelocity = FromBt(rb.getVelocityInLocalPoint(ToBt(hit_.point) - com));
    Rigidbody* ground = hit_.collider ? hit_.collider->link()->body : nullptr;
    if (ground && ground != &body) contactVelocity -= ground->GetPointVelocity(hit_.point);
    // Weight share along the axis, plus spring about the target, plus damper: at rest under
    // its share the spring term is zero, so the wheel sits exactly at the target.
    Vector3 gravity = FromBt(rb.getGravity());  // the body's: zero when it ignores gravity
    float target =
        Mathf::Clamp01(suspensionSpring.targetPosition) * std::max(suspensionDistance, 0.0f);
    float compressionRate = -glm::dot(contactVelocity, up);
    float weightShare = sprungMass_ * std::max(0.0f, -glm::dot(gravity, up));
    springForce_ = std::max(0.0f, weightShare + suspensionSpring.spring * (compression_ - target) +
                                      suspensionSpring.damper * compressionRate);
    Vector3 force = up * springForce_;
    Vector3 at = hit_.point + up * forceAppPointDistance;
    rb.applyForce(ToBt(force), ToBt(at) - com);
    if (ground && ground != &body && !ground->isKinematic) ground->AddForceAtPosition(-force, at);
}

float WheelCollider::HoldingGrip() const {
    float brake = radius > 0 ? brakeTorque / radius : 0;
    float tyre =
        std::max(springForce_, 0.0f) * forwardFriction.extremumValue * forwardFriction.stiffness;
    return std::min(brake, tyre);
}

void WheelCollider::Solve(float dt, int groundedWheels, const Vector3& bodyForce,
                          const HeldWheels& held) {
    Rigidbody& body = *body_;
    if (!grounded_ || body.isKinematic) {
        anchored_ = false;
        SpinWheel(*this, angularVelocity_, dt);
        spinAngle_ = Mathf::Repeat(spinAngle_ + angularVelocity_ * dt * Mathf::Rad2Deg, 360.0f);
        return;
    }
    btRigidBody& rb = *body.link()->rb;
    Quaternion rot = transform().rotation();
    Vector3 n = hit_.normal;
    btVector3 com = rb.getCenterOfMassPosition();
    btVector3 arm = ToBt(hit_.point) - com;
    Vector3 contactVelocity = FromBt(rb.getVelocityInLocalPoint(arm));
    Rigidbody* ground = hit_.collider ? hit_.collider->link()->body : nullptr;
    if (ground && ground != &body) contactVelocity -= ground->GetPointVelocity(hit_.point);

    // Tyre frame on the ground plane.
    Vector3 heading = rot * (Quat::AngleAxis(steerAngle, Vec3::up) * Vec3::forward);
    Vector3 forward = Vec3::Normalize(heading - n * glm::dot(heading, n));
    if (Vec3::SqrMagnitude(forward) < 0.5f) {
        forward = Vec3::Normalize(glm::cross(rot * Vec3::right, n));
    }
    Vector3 sideways = glm::cross(n, forward);

    // This wheel's share of every force on the body along the ground, the springs included:
    // what a held tyre must answer for the body not to creep.
    Vector3 external = bodyForce * (sprungMass_ / std::max(body.mass, 1e-7f));
    TyreContact contact;
    contact.vx = glm::dot(contactVelocity, forward);
    contact.vy = glm::dot(contactVelocity, sideways);
    contact.holdX = glm::dot(external, forward);
    contact.holdY = glm::dot(external, sideways);
    // Held by its brake, it shares the push along the ground only with the other held wheels.
    // Each takes the share its brake and tyre can hold: a dragging brake holds little.
    bool holding = held.count > 0 && held.grip > 0 && BrakeHolds(*this, angularVelocity_, dt);
    contact.heldX =
        holding ? glm::dot(bodyForce, forward) * (HoldingGrip() / held.grip) : contact.holdX;
    // The body as felt at this contact, split among the wheels that push at the same time.
    contact.massX = EffectiveMass(rb, arm, ToBt(forward)) /
                    static_cast<float>(holding ? held.count : groundedWheels);
    contact.massY = EffectiveMass(rb, arm, ToBt(sideways)) / static_cast<float>(groundedWheels);
    contact.load = springForce_;
    float speed = std::sqrt(contact.vx * contact.vx + contact.vy * contact.vy);
    // A held wheel at rest keeps to the spot it stopped on. Contact pushes (a character
    // walking into the body) reach the tyre only a step late, as speed it then cancels, so
    // without the spot each step would leave the body a little further off.
    if (!holding || ground) {
        anchored_ = false;
    } else if (!anchored_ && speed < kAnchorSpeed) {
        anchored_ = true;
        anchor_ = hit_.point;
    }
    if (anchored_) {
        Vector3 drift = hit_.point - anchor_;
        drift -= n * glm::dot(drift, n);
        if (Vec3::Magnitude(drift) > kAnchorSlip) {
            anchored_ = false;  // dragged off: the tyre let go, it stops anew further on
        } else {
            contact.driftX = glm::dot(drift, forward);
            contact.driftY = glm::dot(drift, sideways);
        }
    }
    int steps = speed < speedThreshold_ ? stepsBelow_ : stepsAbove_;
    TyreResult tyre = SolveTyre(*this, contact, angularVelocity_, dt, steps);

    Vector3 force = forward * tyre.forceX + sideways * tyre.forceY;
    Vector3 at = hit_.point + (rot * Vec3::up) * forceAppPointDistance;
    rb.applyForce(ToBt(force), ToBt(at) - com);
    if (ground && ground != &body && !ground->isKinematic) ground->AddForceAtPosition(-force, at);

    hit_.forwardDir = forward;
    hit_.sidewaysDir = sideways;
    hit_.force = springForce_;
    hit_.forwardSlip = tyre.forwardSlip;
    hit_.sidewaysSlip = tyre.sidewaysSlip;
    spinAngle_ = Mathf::Repeat(spinAngle_ + angularVelocity_ * dt * Mathf::Rad2Deg, 360.0f);
}

}  // namespace sawari
