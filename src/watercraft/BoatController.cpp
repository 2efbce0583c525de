#include "watercraft/BoatController.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

namespace sawari {

BoatController::BoatController() {
    mag = 1;
    ax = 2;
    ay = 2;
    dampCoeff = 0.2f;
    sinkForce = 3;
}

void BoatController::Start() {
    Boyancy::Start();
    m_rigidbody = body();
    if (m_rigidbody) {
        m_rigidbody->drag = 1;
        m_rigidbody->angularDrag = 1;
    }
    m_androidInputInit = Input::acceleration();
    if (!helm) helm = GetComponentInChildren<BoatHelm>(true);
}

void BoatController::initPosition() {
    m_androidInputInit = Input::acceleration();
}

void BoatController::setInputs(float iVerticalInput, float iHorizontalInput) {
    m_verticalInput = iVerticalInput;
    m_horizontalInput = iHorizontalInput;
}

void BoatController::Update() {
    // Nobody at the helm: the tilt keys (or the right stick, which also turns the camera) are
    // meant for something else.
    if (helm && !helm->manned()) {
        m_verticalInput = m_horizontalInput = 0;
        return;
    }
    // 1. Tilt against the calibration.
    Vector3 d = Input::acceleration() - m_androidInputInit;
    // 2. Held to length 1 at most.
    if (Vec3::SqrMagnitude(d) > 1) d = Vec3::Normalize(d);
    // 3. Tilting forward lowers y: throttle. Rolling right raises x: steering.
    m_verticalInput = -d.y;
    m_horizontalInput = d.x;
}

void BoatController::FixedUpdate() {
    Boyancy::FixedUpdate();
    Drive();
}

void BoatController::Drive() {
    // 1, 2. Throttle lifts the bow (negative pitch) as it pushes; steering yaws and leans the
    // boat into the turn.
    if (m_rigidbody) {
        m_rigidbody->AddRelativeForce({0, 0, m_verticalInput * m_accelerationFactor});
        m_rigidbody->AddRelativeTorque({-m_verticalInput * m_accelerationTorqueFactor,
                                        m_horizontalInput * m_turningFactor,
                                        -m_horizontalInput * m_turningTorqueFactor});
    }
    // 3.
    SteerMotors();
    // 4.
    UpdateEngineSound();
}

void BoatController::SteerMotors() {
    if (m_motors.empty()) return;
    const float target = m_horizontalInput * kMotorFullLock;
    const float t = Mathf::Clamp01(Time::deltaTime() * 10);
    for (const Ref<GameObject>& motor : m_motors) {
        if (!motor) continue;
        Transform& m = motor->transform();
        Vector3 euler = m.localEulerAngles();
        // Read in [0, 360): past 180 is the other side, so the motor swings the short way.
        float a = euler.y > 180 ? euler.y - 360 : euler.y;
        euler.y = a + (target - a) * t;
        m.SetLocalEulerAngles(euler);
    }
}

void BoatController::UpdateEngineSound() {
    if (!m_enableAudio || !m_boatAudioSource) return;
    AudioSource& source = *m_boatAudioSource;
    source.SetEnabled(m_verticalInput != 0);
    // Reversing runs at the lowest note.
    float goal = std::max(m_verticalInput * m_boatAudioMaxPitch, m_boatAudioMinPitch);
    source.pitch += (goal - source.pitch) * Mathf::Clamp01(Time::deltaTime());
}

void BoatController::RegisterFields(ComponentRegistry& r) {
    using B = BoatController;
    auto b = r.Register<B>("BoatController");
    AddFields(b.As<Boyancy>());
    b.Field("m_accelerationFactor", &B::m_accelerationFactor, "N")
        .Range(0, 1e6)
        .Field("m_turningFactor", &B::m_turningFactor, "N·m")
        .Range(0, 1e6)
        .Field("m_accelerationTorqueFactor", &B::m_accelerationTorqueFactor, "N·m")
        .Range(0, 1e6)
        .Field("m_turningTorqueFactor", &B::m_turningTorqueFactor, "N·m")
        .Range(0, 1e6)
        .Field("m_enableAudio", &B::m_enableAudio)
        .Reference("m_boatAudioSource", &B::m_boatAudioSource, "AudioSource")
        .Field("m_boatAudioMinPitch", &B::m_boatAudioMinPitch)
        .Range(0, 10)
        .Field("m_boatAudioMaxPitch", &B::m_boatAudioMaxPitch)
        .Range(0, 10);
    for (size_t i = 0; i < 2; ++i) {
        b.ReferenceAt("m_motors." + std::to_string(i), &B::m_motors, i, "GameObject");
    }
}

}  // namespace sawari
