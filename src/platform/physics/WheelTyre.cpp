#include "platform/physics/WheelTyre.h"

#include <algorithm>
#include <cmath>

namespace sawari {

namespace {

constexpr float kMinSlipSpeed = 1.0f;    // m/s: slip ratios divide by at least this
constexpr float kGripBlendStart = 0.5f;  // m/s: below, a tyre holds with its peak grip
constexpr float kGripBlendEnd = 3.0f;    // m/s: above, the slip curves alone set the force
constexpr float kDriftReturn = 0.2f;     // share of a held contact's drift taken back per step

float SpinInertia(const WheelCollider& w) {
    return std::max(0.5f * w.mass * w.radius * w.radius, 1e-4f);  // kg·m²
}

float Peak(const WheelFrictionCurve& c, float load) {
    return std::max(c.extremumValue, c.asymptoteValue) * std::max(c.stiffness, 0.0f) * load;
}

// Motor, damping and brake over one sub-step of h seconds, worked out once for all of them.
struct SpinStep {
    float push, damping, brakeStep;
    bool brakes;
    SpinStep(const WheelCollider& w, float h) {
        const float inertia = SpinInertia(w);
        push = h * w.motorTorque / inertia;
        damping = 1 + h * std::max(w.wheelDampingRate, 0.0f) / inertia;
        brakeStep = std::max(w.brakeTorque, 0.0f) * h / inertia;
        brakes = w.brakeTorque > 0;
    }
    bool Apply(float& angularVelocity) const {
        // Implicit damping, so any damping rate is stable.
        angularVelocity = (angularVelocity + push) / damping;
        // The brake can stop the wheel but never turn it backwards.
        if (std::fabs(angularVelocity) <= brakeStep) {
            angularVelocity = 0;
            return brakes;
        }
        angularVelocity -= std::copysign(brakeStep, angularVelocity);
        return false;
    }
};

}  // namespace

bool SpinWheel(const WheelCollider& w, float& angularVelocity, float h) {
    return SpinStep(w, h).Apply(angularVelocity);
}

bool BrakeHolds(const WheelCollider& w, float angularVelocity, float dt) {
    float spin = angularVelocity;
    return w.brakeTorque > 0 && SpinWheel(w, spin, dt);
}

TyreResult SolveTyre(const WheelCollider& w, const TyreContact& c, float& angularVelocity, float dt,
                     int steps) {
    const WheelFrictionCurve& fc = w.forwardFriction;
    const WheelFrictionCurve& sc = w.sidewaysFriction;
    const float r = std::max(w.radius, 1e-3f);
    const float inertia = SpinInertia(w);
    const float peakX = Peak(fc, c.load), peakY = Peak(sc, c.load);
    const float speed = std::sqrt(c.vx * c.vx + c.vy * c.vy);
    const float grip =
        Mathf::Clamp01((speed - kGripBlendStart) / (kGripBlendEnd - kGripBlendStart));
    const float h = dt / static_cast<float>(steps);
    const float ex = std::max(fc.extremumSlip, 1e-4f), ey = std::max(sc.extremumSlip, 1e-4f);

    float vx = c.vx, vy = c.vy;
    const float backX = c.driftX * kDriftReturn / dt, backY = c.driftY * kDriftReturn / dt;
    TyreResult out;
    float impulseX = 0, impulseY = 0;
    // The spin is held in a local until the end: nothing in the loop then writes memory, so
    // what it reads of the wheel and the contact is read once.
    const SpinStep spin(w, h);
    float omega = angularVelocity;
    for (int s = 0; s < steps; ++s) {
        bool locked = spin.Apply(omega);
        float rolling = omega * r;
        out.forwardSlip =
            (vx - rolling) / std::max({std::fabs(vx), std::fabs(rolling), kMinSlipSpeed});
        out.sidewaysSlip = std::atan(vy / std::max(std::fabs(vx), kMinSlipSpeed));

        // Combined slip: each direction gets its curve at the joint slip, in proportion.
        float sx = out.forwardSlip / ex, sy = out.sidewaysSlip / ey;
        float rho = std::sqrt(sx * sx + sy * sy);
        float curveX = 0, curveY = 0;
        if (rho > 1e-6f) {
            curveX =
                std::fabs(sx / rho) * fc.Evaluate(rho * ex) * std::max(fc.stiffness, 0.0f) * c.load;
            curveY =
                std::fabs(sy / rho) * sc.Evaluate(rho * ey) * std::max(sc.stiffness, 0.0f) * c.load;
        }
        float limitX = Mathf::Lerp(peakX, curveX, grip);
        float limitY = Mathf::Lerp(peakY, curveY, grip);

        // The force that ends this sub-step with no sliding, but no more than the tyre gives.
        // A wheel held at rest aims back toward where it stopped rather than at standing still.
        float fy = std::clamp(-c.massY * (vy + backY) / h - c.holdY, -limitY, limitY);
        float fx;
        if (locked) {
            // A rolling wheel resists nothing along the ground: the held ones answer for it.
            fx = std::clamp(-c.massX * (vx + backX) / h - c.heldX, -limitX, limitX);
            fx = std::clamp(fx, -w.brakeTorque / r, w.brakeTorque / r);
        } else {
            // The ground turns the wheel as it pushes the body: both masses share the slip.
            float coupled = 1.0f / (1.0f / c.massX + r * r / inertia);
            fx = std::clamp(-coupled * (vx - rolling) / h, -limitX, limitX);
        }
        // Never outside the ellipse of the two peaks.
        if (peakX <= 0) fx = 0;
        if (peakY <= 0) fy = 0;
        if (peakX > 0 && peakY > 0) {
            float e = (fx * fx) / (peakX * peakX) + (fy * fy) / (peakY * peakY);
            if (e > 1) {
                float k = 1.0f / std::sqrt(e);
                fx *= k;
                fy *= k;
            }
        }

        vx += (fx + (locked ? c.heldX : c.holdX)) / c.massX * h;
        vy += (fy + c.holdY) / c.massY * h;
        if (!locked) omega -= fx * r * h / inertia;
        impulseX += fx * h;
        impulseY += fy * h;
    }
    angularVelocity = omega;
    out.forceX = impulseX / dt;
    out.forceY = impulseY / dt;
    return out;
}

}  // namespace sawari
