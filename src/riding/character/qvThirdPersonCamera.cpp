/*
 * Publishes the named camera framings as registered fields and gives access to one shared camera.
 * Each field's getter and setter goes through CameraState, which finds the framing by name in the
 * camera's own list, so the fields hold no values themselves. Instance keeps the camera it finds
 * in the current scene.
 */
#include "riding/character/qvThirdPersonCamera.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Scene.h"

namespace sawari {

namespace {
// The follow camera's framings by name: "Default", "Far", "CarRider_Boarding" (pulled back
// while getting in and out of a car) and "Riding" (on the motorcycle), each made on first use
// so a file may set one alone.
ThirdPersonCameraState& CameraState(ThirdPersonCamera& c, const std::string& name) {
    // The result refers to an element of c.states, so use it at once and do not hold it across a
    // call that may add a framing.
    for (ThirdPersonCameraState& s : c.states) {
        if (s.name == name) return s;
    }
    c.states.push_back(ThirdPersonCameraState{});
    c.states.back().name = name;
    return c.states.back();
}
const ThirdPersonCameraState& CameraState(const ThirdPersonCamera& c, const std::string& name) {
    // A read must not add a framing, so a missing one reads as this shared set of defaults.
    static const ThirdPersonCameraState none;
    for (const ThirdPersonCameraState& s : c.states) {
        if (s.name == name) return s;
    }
    return none;
}

void RegisterCameraStates(ComponentTypeBuilder<qvThirdPersonCamera>& b) {
    using C = qvThirdPersonCamera;
    for (const char* stateName : {"Default", "Far", "CarRider_Boarding", "Riding"}) {
        const std::string n = stateName;
        auto field = [&b, n](const char* key, float ThirdPersonCameraState::*m, const char* unit,
                             double lo, double hi) {
            // The key joins both names, as in "Riding.fov". The accessors copy n and m because
            // those locals end with the loop pass, while b is needed only during registration.
            b.template Property<float>(
                 n + "." + key, [n, m](const C& c) { return CameraState(c, n).*m; },
                 [n, m](C& c, float v) { CameraState(c, n).*m = v; }, unit)
                .Range(lo, hi);
        };
        field("distance", &ThirdPersonCameraState::defaultDistance, "m", 0, 1000);
        field("height", &ThirdPersonCameraState::height, "m", -100, 100);
        field("right", &ThirdPersonCameraState::right, "m", -100, 100);
        field("minDistance", &ThirdPersonCameraState::minDistance, "m", 0, 1000);
        field("maxDistance", &ThirdPersonCameraState::maxDistance, "m", 0, 1000);
        field("fov", &ThirdPersonCameraState::fov, "degrees", 1, 179);
        field("smooth", &ThirdPersonCameraState::smooth, "1/s", 0, 1000);
        field("followDelay", &ThirdPersonCameraState::followDelay, "s", 0, 60);
        field("followRate", &ThirdPersonCameraState::followRate, "1/s", 0, 1000);
        field("followAhead", &ThirdPersonCameraState::followAhead, "degrees", 0, 180);
    }
}
}  // namespace

Ref<qvThirdPersonCamera> qvThirdPersonCamera::instance_;

qvThirdPersonCamera* qvThirdPersonCamera::Instance() {
    if (!instance_) {
        Scene* scene = Scene::Current();
        // Without a current scene the reference stays empty, and the next call searches again.
        instance_ = scene ? scene->FindObjectOfType<qvThirdPersonCamera>() : nullptr;
    }
    return instance_.get();
}

void qvThirdPersonCamera::RegisterFields(ComponentRegistry& r) {
    auto cam = r.Register<qvThirdPersonCamera>("qvThirdPersonCamera");
    cam.Reference("target", &qvThirdPersonCamera::target, "Transform");
    RegisterCameraStates(cam);
}

}  // namespace sawari
