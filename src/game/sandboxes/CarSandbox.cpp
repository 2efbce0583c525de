/*
 * Sets up a car scene on asphalt and plays a fixed story in it through scripted input.
 * BuildCarSandbox creates the car, the player and the cameras, then hands the director component
 * the references it works on. On each Update the director reads the current phase, the time since
 * its start and the car's speed, writes keys and axes, and moves on when the phase's condition
 * holds. Boarding changes are watched apart from the phases, and the last phase does nothing, so
 * the story runs once.
 */
#include "game/sandboxes/CarSandbox.h"

#include <cstdio>

#include "game/characters/CharacterTemplate.h"
#include "game/characters/HumanoidTemplate.h"
#include "game/content/SharedPrefabs.h"
#include "game/sandboxes/ChaseCamera.h"
#include "game/sandboxes/ScriptedWalk.h"
#include "game/vehicles/CarTemplate.h"
#include "game/vehicles/CartTemplate.h"
#include "game/vehicles/MotorcycleTemplate.h"
#include "game/vehicles/VehicleCameraTemplate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/onscreen/DrivingControls.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "riding/boarding/qvCarAssistant.h"
#include "riding/boarding/qvVehicleRider.h"
#include "riding/character/qvThirdPersonCamera.h"

namespace sawari {

namespace {

const char* Boarding(VehicleRidingState s) {
    switch (s) {
        case VehicleRidingState::None:
            return "on foot";
        case VehicleRidingState::Enter:
            return "getting in";
        case VehicleRidingState::Exit:
            return "getting out";
        default:
            return "seated";
    }
}

// Plays the story through the keys and axes a player would use: walk to the driver's door, get
// in, a loop, a refused exit while still rolling, stop, get out; the cart is hitched, back in,
// and off with the cart.
class CarDirector final : public Behaviour {
public:
    Ref<qvVehicleRider> rider;
    Ref<qvCarAssistant> assistant;
    Ref<qvThirdPersonCamera> camera;

    // Watching in the physics step and after Update as well catches a boarding state that begins
    // and ends between two Updates.
    void FixedUpdate() override { Watch(); }
    void LateUpdate() override { Watch(); }

    void Update() override {
        Watch();
        if (!rider || !assistant) return;
        ScriptedInput& in = Input::Script();
        float t = Time::time() - story_.start;
        // A magnitude has no sign, so rolling backwards also counts as speed; with no body the car
        // counts as standing still.
        float speed = assistant->rb ? Vec3::Magnitude(assistant->rb->velocity()) : 0.0f;  // m/s
        switch (story_.phase) {
            case Phase::WalkToDoor:
                // The target is in the car's own space, 1.4 m to the left of its origin, so it
                // holds however the car is parked.
                if (WalkTo(Local({-1.4f, 0, 0.05f}), 0.25f)) Next(Phase::GetIn);
                break;
            case Phase::GetIn:
            case Phase::GetBackIn:
                if (story_.TapDue(t, 0.4f)) in.TapKey("E");
                // Reaching the seat ends the phase, not the key press. Both boardings share this
                // case, so the phase decides between the loop and the tow.
                if (rider->IsSeated())
                    Next(story_.phase == Phase::GetIn ? Phase::Loop : Phase::Tow);
                break;
            case Phase::Loop:
                // Full throttle for 3 s, then 0.6 with half steer: at t = 5 the axes are 0.6 and
                // 0.5. From 9 s both are 0, so neither is still held when the phase changes.
                in.SetAxis("Vertical", t < 9 ? (t < 3 ? 1.0f : 0.6f) : 0.0f);
                in.SetAxis("Horizontal", t > 3 && t < 9 ? 0.5f : 0.0f);
                if (t >= 9) Next(Phase::SlowDown);
                break;
            case Phase::SlowDown:
                // Still rolling, but slower than a throw-out: the car refuses to let go.
                in.SetAxis("Vertical", speed > 3.5f ? -1.0f : 0.0f);
                // The single tap falls between 1.5 and 3.5 m/s, which is 5.4 to 12.6 km/h.
                if (speed <= 3.5f && speed > 1.5f && !story_.tapped) {
                    in.TapKey("Q");
                    story_.tapped = true;
                    refusedAt_ = speed;
                } else if (story_.tapped && t < 30) {
                    // This runs on an Update after the tap, so the key has had time to act; a
                    // rider still seated was refused.
                    if (rider->IsSeated()) {
                        std::printf("%7.2fs  exit refused at %.1f km/h\n", Time::time(),
                                    refusedAt_ * 3.6f);
                        std::fflush(stdout);
                    }
                    Next(Phase::Stop);
                }
                break;
            case Phase::Stop:
                in.SetAxis("Vertical", speed > 0.2f ? -1.0f : 0.0f);
                // SlowDown left the tapped flag set, so this tap depends on the phase change
                // clearing it.
                if (speed <= 0.2f && t > 1 && !story_.tapped) {
                    in.SetAxis("Vertical", 0);
                    in.TapKey("Q");
                    story_.tapped = true;
                }
                if (rider->IsRidingStateNone()) Next(Phase::Hitch);
                break;
            case Phase::Hitch:
                if (t > 0.5f) {
                    Hitch();
                    Next(Phase::GetBackIn);
                }
                break;
            case Phase::Tow:
                in.SetAxis("Vertical", t < 8 ? 0.6f : (speed > 0.2f ? -1.0f : 0.0f));
                in.SetAxis("Horizontal", t > 2 && t < 6 ? -0.4f : 0.0f);
                if (t >= 8 && speed <= 0.2f) {
                    ReportTow();
                    Next(Phase::Done);
                }
                break;
            case Phase::Done:
                break;
        }
    }

private:
    enum class Phase { WalkToDoor, GetIn, Loop, SlowDown, Stop, Hitch, GetBackIn, Tow, Done };

    Vector3 Local(const Vector3& p) const { return assistant->transform().TransformPoint(p); }

    void Next(Phase p) { story_.Next(p); }

    bool WalkTo(const Vector3& target, float within) {
        return rider && ScriptedWalkTo(rider->transform(), camera.get(), target, within, 0.4f);
    }

    // The cart is wheeled up behind the parked car and hitched to its tow point.
    void Hitch() {
        Transform& car = assistant->transform();
        Scene& s = scene();
        // Placed 3.75 m behind the car's origin and turned the same way, so the cart lines up with
        // the car.
        GameObject& cart =
            s.Instantiate(CartTemplate(), car.TransformPoint({0, 0, -3.75f}), car.rotation());
        bool hitched = HitchCart(cart, assistant->gameObject()) != nullptr;
        cart_ = &cart;
        hitchedAt_ = car.position();
        std::printf("%7.2fs  cart %s\n", Time::time(), hitched ? "hitched" : "not hitched");
        std::fflush(stdout);
    }

    // Where the cart is once the car stops again: still on the tow point, or left behind.
    void ReportTow() {
        Transform* hitch = cart_ ? cart_->transform().Find("Hitch") : nullptr;
        Transform* tow = assistant->transform().Find("TowPoint");
        if (!hitch || !tow) return;
        // A gap under 0.3 m between the two points counts as in tow. The distance driven is a
        // straight line from the hitching spot, so the bend makes it shorter than the path.
        float gap = Vec3::Distance(hitch->position(), tow->position());
        float driven = Vec3::Distance(assistant->transform().position(), hitchedAt_);
        std::printf("%7.2fs  stopped %.0f m on with the cart %s\n", Time::time(), driven,
                    gap < 0.3f ? "in tow" : "left behind");
        std::fflush(stdout);
    }

    void Watch() {
        if (!rider) return;
        const char* now = Boarding(rider->VehicleRiderState());
        // Labels are compared, not states, so a move between two states that both read as seated
        // prints nothing.
        if (now == last_) return;
        std::printf("%7.2fs  boarding %s -> %s\n", Time::time(), last_, now);
        std::fflush(stdout);
        last_ = now;
    }

    ScriptedPhase<Phase> story_{Phase::WalkToDoor};
    float refusedAt_ = 0;
    const char* last_ = "on foot";
    Ref<GameObject> cart_;
    Vector3 hitchedAt_{0, 0, 0};
};

}  // namespace

void BuildCarSandbox(Scene& scene) {
    // The demo plays itself through scripted input, in the window too.
    Input::SetBackend(nullptr);
    Scene::BuildScope build(scene);
    MotorcycleGrounds grounds = MakeMotorcycleGrounds();
    // A slab 1 m thick centred at -0.5 has its top at y = 0.
    CreateGroundPatch(scene, "Asphalt", grounds.asphalt, {0, -0.5f, 0}, {1200, 1, 1200});
    scene.Instantiate(VehicleCameraTemplate());
    GameObject& car = scene.Instantiate(CarTemplate(), {0, 0.05f, 0}, Quat::identity);
    // The sun; the character's camera and the car's own take turns at the view.
    AddSunAndChaseCamera(scene, car.transform()).camera.gameObject().SetActive(false);
    // Starts 6 m left of the car and 3 m behind it; a yaw of 60 degrees points close to the car,
    // which lies at about 63.
    GameObject& player = scene.Instantiate(CharacterTemplate(HumanoidTemplate()), {-6, 0, -3},
                                           Quat::Euler(0, 60, 0));
    qvThirdPersonCamera& camera = CreateCharacterCamera(scene, player);
    auto& director = scene.CreateObject("CarDirector").AddComponent<CarDirector>();
    director.rider = player.GetComponent<qvVehicleRider>();
    director.assistant = car.GetComponent<qvCarAssistant>();
    director.camera = &camera;
    // Drag the stick and hold the pedals with the mouse, as on a phone.
    CreateDrivingControls(scene);
}

void ReportCarSandbox(Scene& scene, int seconds) {
    auto* car = scene.FindObjectOfType<CarController>();
    if (!car) return;
    // speed() is printed as km/h unchanged, while the director works in m/s and multiplies by 3.6.
    std::printf("%2ds  speed %6.1f km/h  gear %2d  rpm %5.0f\n", seconds, car->speed(),
                car->currentGear(), car->engineRPM());
    std::fflush(stdout);
}

}  // namespace sawari
