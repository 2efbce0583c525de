/*
 * Switches a light and its lens flare from the motorcycle's events. The shared base finds the
 * input component among the parents and starts both dark. The head light then follows the
 * machine's start and finish events, while the brake light reads the brake inputs on every update
 * of the input component. Both reach the machine through vcInput, so without it they register no
 * listeners, and both destroy their own object when the machine dies.
 */
#include "riding/motorcycle/qvVehicleLight.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/math/Math.h"
#include "platform/render/Light.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleInput.h"

namespace sawari {

namespace {
// Null when either the input component or its machine is absent, so callers need only one test.
qvMotorcycle* Machine(const Ref<qvMotorcycleInput>& input) {
    qvMotorcycleInput* i = input.get();
    return i ? i->vc.get() : nullptr;
}
}  // namespace

void qvVehicleLight::Awake() {
    vcInput = GetComponentInParent<qvMotorcycleInput>();
    if (!vcInput) return;  // not on a motorcycle: stays as authored
    vcLight = GetComponent<Light>();
    SetIntensity(0);
    if (LensFlare* flare = GetComponent<LensFlare>()) {
        vcLensFlare = flare;
        // Copied once, which is why the light has to be looked up before the flare.
        if (Light* l = vcLight.get()) flare->color = l->color;
        flare->brightness = 0;
        flare->fadeSpeed = fadeSpeed;
    }
}

void qvVehicleLight::SetIntensity(float intensity) {
    if (Light* l = vcLight.get()) l->intensity = intensity;
}

void qvVehicleLight::SetFlare(float brightness) {
    if (LensFlare* f = vcLensFlare.get()) {
        f->brightness = brightness;
    } else {
        Debug::LogErrorOnce(this, "qvVehicleLight: no LensFlare on the light's object");
    }
}

void qvVehicleLight::SetIsActionEnabled(bool value) {
    // The brake light calls this on every update; without this return the flare would be reset
    // each time and could never fade.
    if (isActionEnabled == value) return;
    isActionEnabled = value;
    SetIntensity(value ? 0 : lightIntensity);
    // Puts the flare at the far end of its fade: dark when the action begins, so it can rise, and
    // full when it ends, so it can fall.
    SetFlare(value ? 0 : flareBrightness);
}

void qvVehicleLight::UpdateLensFlare(float deltaTime) {
    LensFlare* f = vcLensFlare.get();
    if (!f) {
        Debug::LogErrorOnce(this, "qvVehicleLight: no LensFlare on the light's object");
        return;
    }
    float target = IsActionEnabled() ? flareBrightness : 0;
    // Each step covers a share of the remaining gap: at fadeSpeed 10 and 0.02 s that is 0.2, so a
    // rise towards 1.5 goes 0, 0.3, 0.54. The clamp keeps a long frame from overshooting the
    // target.
    f->brightness = useImmediateOnOff
                        ? target
                        : Mathf::Lerp(f->brightness, target, Mathf::Clamp01(fadeSpeed * deltaTime));
}

// ---- head light ----

void qvHeadLight::Start() {
    qvMotorcycle* vc = Machine(vcInput);
    if (!vc) return;
    // Removing before adding keeps a single registration if Start runs again.
    vc->OnStartAction.RemoveListener(this, &qvHeadLight::OnStartAction);
    vc->OnStartAction.AddListener(this, &qvHeadLight::OnStartAction);
    vc->OnFinishAction.RemoveListener(this, &qvHeadLight::OnFinishAction);
    vc->OnFinishAction.AddListener(this, &qvHeadLight::OnFinishAction);
    vc->onDead.RemoveListener(this, &qvHeadLight::OnDead);
    vc->onDead.AddListener(this, &qvHeadLight::OnDead);
}

void qvHeadLight::SetLight(bool activate) {
    qvMotorcycle* vc = Machine(vcInput);
    // A dead machine stays dark even when asked to light up.
    bool lit = activate && vc && !vc->isDead();
    SetIntensity(lit ? lightIntensity : 0);
    SetFlare(lit ? flareBrightness : 0);
}

void qvHeadLight::OnStartAction(GameObject*) {
    // isManual blocks only the ride events; SetLight still works when called directly, and death
    // still removes the light.
    if (!isManual) SetLight(true);
}

void qvHeadLight::OnFinishAction(GameObject*) {
    if (!isManual) SetLight(false);
}

void qvHeadLight::OnDead(GameObject*) {
    if (qvMotorcycle* vc = Machine(vcInput)) {
        // Detached before the object is destroyed, so that a later event does not call into it.
        vc->OnStartAction.RemoveListener(this, &qvHeadLight::OnStartAction);
        vc->OnFinishAction.RemoveListener(this, &qvHeadLight::OnFinishAction);
        vc->onDead.RemoveListener(this, &qvHeadLight::OnDead);
    }
    scene().Destroy(gameObject());
}

// ---- brake light ----

void qvBrakeLight::Start() {
    qvMotorcycleInput* input = vcInput.get();
    qvMotorcycle* vc = Machine(vcInput);
    if (!input || !vc) return;
    input->onUpdate.RemoveListener(this, &qvBrakeLight::OnUpdate);
    input->onUpdate.AddListener(this, &qvBrakeLight::OnUpdate);
    vc->onDead.RemoveListener(this, &qvBrakeLight::OnDead);
    vc->onDead.AddListener(this, &qvBrakeLight::OnDead);
}

void qvBrakeLight::OnUpdate(float deltaTime) {
    qvMotorcycle* vc = Machine(vcInput);
    if (!vc) return;
    // The foot or hand brake input must exceed 0.2, so a slight touch shows nothing, while
    // handBrakeInput counts at once.
    bool braking = vc->brakeInput > 0.2f || vc->handBrakeInput;
    SetIsActionEnabled(braking);
    // Has to follow SetIsActionEnabled, which on a change leaves the light at the opposite
    // intensity.
    SetIntensity(braking ? lightIntensity : 0);
    UpdateLensFlare(deltaTime);
}

void qvBrakeLight::OnDead(GameObject*) {
    if (qvMotorcycleInput* input = vcInput.get()) {
        input->onUpdate.RemoveListener(this, &qvBrakeLight::OnUpdate);
    }
    scene().Destroy(gameObject());
}

void qvVehicleLight::AddFields(ComponentTypeBuilder<qvVehicleLight> b) {
    using L = qvVehicleLight;
    b.Field("useImmediateOnOff", &L::useImmediateOnOff)
        .Field("fadeSpeed", &L::fadeSpeed, "1/s")
        .Range(0, 1000)
        .Field("lightIntensity", &L::lightIntensity)
        .Range(0, 100)
        .Field("flareBrightness", &L::flareBrightness)
        .Range(0, 100);
}

void qvHeadLight::RegisterFields(ComponentRegistry& r) {
    auto b = r.Register<qvHeadLight>("qvHeadLight");
    // Viewing the builder as the base type lets both lights share one list of fields.
    AddFields(b.As<qvVehicleLight>());
    b.Field("isManual", &qvHeadLight::isManual);
}

void qvBrakeLight::RegisterFields(ComponentRegistry& r) {
    AddFields(r.Register<qvBrakeLight>("qvBrakeLight").As<qvVehicleLight>());
}

}  // namespace sawari
