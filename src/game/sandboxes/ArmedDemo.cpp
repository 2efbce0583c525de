#include "game/sandboxes/ArmedDemo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "game/content/GameContent.h"
#include "game/sandboxes/ScriptedWalk.h"
#include "game/world/BreakableTarget.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/packages/character/DrawHideMeleeWeapons.h"
#include "platform/packages/character/HealthController.h"
#include "platform/packages/character/MeleeManager.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "riding/boarding/qvCarAssistant.h"
#include "riding/boarding/qvVehicleCamera.h"
#include "riding/boarding/qvVehicleRiderShooter.h"
#include "riding/character/qvDrawHideShooterWeapons.h"
#include "riding/character/qvShooterMeleeInput.h"
#include "riding/character/qvThirdPersonCamera.h"
#include "riding/character/qvThirdPersonController.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/rider/qvMotorcycleRiderShooter.h"

namespace sawari {

namespace {

constexpr const char* kYard = kArmedYardFile;
constexpr float kShotInterval = 0.45f;  // s between trigger pulls
constexpr float kGiveUp = 14;           // s on one target before the story moves on
// Riding past the crate: km/h along the lane and round the turn, the lane's offset from it (m),
// how far ahead (m) it is when the stick is swung, how far past (m) before turning back, and
// the passes before giving up.
constexpr float kRideSpeed = 8;
constexpr float kTurnSpeed = 6;
constexpr float kLane = 1.2f;
constexpr float kStrikeLead = 0.6f;
constexpr float kRunOut = 8;
constexpr int kPasses = 3;

void Line(const std::string& text) {
    std::printf("%7.2fs  %s\n", Time::time(), text.c_str());
    std::fflush(stdout);
}

// What the character's hands are doing, as one word for the log.
const char* WeaponState(const ShooterManager* guns, const MeleeManager* blades,
                        const qvShooterMeleeInput* input) {
    if (input && input->isEquipping()) return "drawing or putting away";
    if (guns && guns->CurrentWeapon()) {
        if (guns->isReloading()) return "reloading the pistol";
        if (input && input->IsAiming()) return "aiming the pistol";
        return "pistol in hand";
    }
    if (blades && (MeleeManager::IsDrawn(blades->leftWeapon.get()) ||
                   MeleeManager::IsDrawn(blades->rightWeapon.get())))
        return "stick in hand";
    return "weapons away";
}

// Logs the yard as it happens and, when nobody plays, plays it through the keys, buttons and
// axes a player would use.
class ArmedDirector final : public Behaviour {
public:
    bool scripted = true;
    Ref<GameObject> player;
    Ref<qvMotorcycleRiderShooter> rider;
    Ref<qvVehicleRiderShooter> seated;
    Ref<ShooterManager> guns;
    Ref<MeleeManager> blades;
    Ref<qvShooterMeleeInput> input;
    Ref<qvMotorcycle> bike;
    Ref<qvCarAssistant> car;
    Ref<qvThirdPersonCamera> camera;
    Ref<qvVehicleCamera> carView;
    std::vector<Ref<BreakableTarget>> targets;  // in the order the story takes them

    void Start() override {
        for (const Ref<BreakableTarget>& t : targets) {
            HealthController* h = t ? t->GetComponent<HealthController>() : nullptr;
            if (!h) continue;
            h->onReceiveDamage.AddListener(
                [this, target = t](const Damage& d) { Hit(target.get(), d); });
        }
    }

    void Update() override {
        Watch();
        if (scripted && rider && seated && bike && car) Play();
    }
    void LateUpdate() override { Watch(); }

private:
    enum class Phase {
        DrawPistol,
        ShootOnFoot,
        SwapForStick,
        WalkToBike,
        Mount,
        RidePast,
        Dismount,
        WalkToCar,
        GetIn,
        ShootFromCar,
        Stop,
        Done
    };

    void Next(Phase p) { story_.Next(p); }

    BreakableTarget* Current() const {
        return aim_ < targets.size() ? targets[aim_].get() : nullptr;
    }

    void Hit(BreakableTarget* target, const Damage& d) {
        HealthController* h = target ? target->health() : nullptr;
        if (!h) return;
        char text[160];
        std::snprintf(text, sizeof text, "hit %s: %d points, health %.0f%s",
                      target->gameObject().name().c_str(), d.damageValue, h->currentHealth(),
                      h->isDead() ? ", broken" : "");
        Line(text);
    }

    void Watch() {
        const char* now = WeaponState(guns.get(), blades.get(), input.get());
        if (now != weapon_) {
            Line(std::string("weapon: ") + now);
            weapon_ = now;
        }
        int ride = rider ? rider->riderState : 0;
        if (ride != riderState_) {
            riderState_ = ride;
            if (ride == 3) Line("riding the motorcycle");
            if (ride == 0) Line("on foot");
        }
        bool inCar = seated && seated->IsSeated();
        if (inCar != inCar_) {
            inCar_ = inCar;
            Line(inCar ? "seated in the car as a passenger" : "out of the car");
        }
    }

    // Turns the follow camera so its view runs through the target's middle.
    void AimCamera(const Vector3& at) {
        if (!camera) return;
        Vector3 to = at - camera->transform().position();
        float flat = std::sqrt(to.x * to.x + to.z * to.z);
        float yaw = Quat::EulerAngles(Quat::LookRotation({to.x, 0, to.z}, Vec3::up)).y;
        float pitch = -std::atan2(to.y, flat) * Mathf::Rad2Deg;
        camera->SetOrbit(yaw, pitch);
    }

    // Pulls the trigger every so often; true once the target is down (or given up on).
    bool ShootAt(BreakableTarget& target, float t) {
        ScriptedInput& in = Input::Script();
        if (target.broken() || t > kGiveUp) {
            if (!target.broken()) Line("gave up on " + target.gameObject().name());
            in.SetKey("Mouse1", false);
            return true;
        }
        in.SetKey("Mouse1", true);
        if (t - lastShot_ >= kShotInterval && t > 0.6f) {
            in.TapKey("Mouse0");
            lastShot_ = t;
        }
        return false;
    }

    void Play() {
        ScriptedInput& in = Input::Script();
        float t = Time::time() - story_.start;
        Transform& me = player->transform();
        switch (story_.phase) {
            case Phase::DrawPistol:
                if (story_.TapDue(t, 0.5f)) in.TapKey("Alpha2");
                if (guns->CurrentWeapon() && !input->isEquipping()) {
                    lastShot_ = 0;
                    Next(Phase::ShootOnFoot);
                }
                break;
            case Phase::ShootOnFoot: {
                BreakableTarget* target = Current();
                if (!target) break;
                AimCamera(target->transform().position());
                if (ShootAt(*target, t)) {
                    ++aim_;
                    lastShot_ = 0;
                    Next(aim_ < 2 ? Phase::ShootOnFoot : Phase::SwapForStick);
                }
                break;
            }
            case Phase::SwapForStick:
                if (story_.TapDue(t, 0.3f)) in.TapKey("Alpha2");
                if (story_.tapped && !guns->CurrentWeapon() && !input->isEquipping() && !drawn_) {
                    in.TapKey("Alpha1");
                    drawn_ = true;
                }
                if (drawn_ && !input->isEquipping() && blades->leftWeapon &&
                    MeleeManager::IsDrawn(blades->leftWeapon.get()))
                    Next(Phase::WalkToBike);
                break;
            case Phase::WalkToBike: {
                // Round the back wheel to the left footrest, not through the machine.
                static const Vector3 legs[] = {{-2.2f, 0, -2.2f}, {-0.85f, 0, -0.25f}};
                if (Walk(legs, bike->transform(), 0.6f)) Next(Phase::Mount);
                break;
            }
            case Phase::Mount:
                if (story_.TapDue(t, 0.3f)) in.TapKey("E");
                if (rider->riderState == MotorcycleRiderState::Riding) Next(Phase::RidePast);
                break;
            case Phase::RidePast: {
                BreakableTarget* target = Current();
                float speed = bike->maxSpeed.current;  // km/h
                if (target && !target->broken() && !passedBy_ && (passes_ >= kPasses || t > 60)) {
                    Line("gave up on " + target->gameObject().name());
                    passedBy_ = true;
                }
                if (!target || target->broken() || passedBy_) {
                    // Done with it: brake to a stop and get off where the machine stands.
                    in.SetAxis("Horizontal", 0);
                    in.SetAxis("Vertical", speed > 0.5f ? -1.0f : 0.0f);
                    if (speed <= 0.5f) {
                        ++aim_;
                        Next(Phase::Dismount);
                    }
                    break;
                }
                PassBy(*target, speed);
                break;
            }
            case Phase::Dismount:
                if (t > 0.5f && rider->riderState == MotorcycleRiderState::Riding &&
                    static_cast<int>(t * 2) % 2 == 0)
                    in.TapKey("Q");
                if (rider->riderState == MotorcycleRiderState::OnFoot && t > 0.5f)
                    Next(Phase::WalkToCar);
                break;
            case Phase::WalkToCar: {
                // Behind the boot to the passenger's door.
                static const Vector3 legs[] = {
                    {-1.9f, 0, -3.4f}, {1.9f, 0, -3.4f}, {1.45f, 0, 0.05f}};
                if (Walk(legs, car->transform(), 0.25f)) Next(Phase::GetIn);
                break;
            }
            case Phase::GetIn:
                if (story_.TapDue(t, 0.4f)) in.TapKey("E");
                if (seated->VehicleRiderState() == VehicleRidingState::Riding) {
                    // Nobody at the wheel: the car drives itself for the passenger.
                    car->SetVehicleController(nullptr, true, true);
                    lastShot_ = 0;
                    drawn_ = false;
                    Next(Phase::ShootFromCar);
                }
                break;
            case Phase::ShootFromCar: {
                BreakableTarget* target = Current();
                // At a walking pace up the yard, stopping short of its far wall.
                float speed = car->rb ? Vec3::Magnitude(car->rb->velocity()) : 0.0f;
                bool far = car->transform().position().z > 62;
                in.SetAxis("Vertical",
                           far ? (speed > 0.3f ? -1.0f : 0.0f) : (speed < 2.5f ? 0.35f : 0.0f));
                if (!drawn_ && t > 0.5f) {
                    in.TapKey("Alpha2");
                    drawn_ = true;
                }
                if (!target) break;
                LookFromCar(target->transform().position());
                Vector3 to = target->transform().position() - me.position();
                bool inReach = Vec3::Magnitude(to) < 22;
                if (guns->CurrentWeapon() && inReach && ShootAt(*target, t)) Next(Phase::Stop);
                if (t > 40) Next(Phase::Stop);
                break;
            }
            case Phase::Stop: {
                float speed = car->rb ? Vec3::Magnitude(car->rb->velocity()) : 0.0f;
                in.SetAxis("Vertical", speed > 0.3f ? -1.0f : 0.0f);
                in.SetKey("Mouse1", false);
                if (speed <= 0.3f && t > 1) Next(Phase::Done);
                break;
            }
            case Phase::Done:
                break;
        }
    }

    // Rides past the target with it on the left, the stick's side, at a steady low speed and
    // strikes as it comes alongside. Each miss turns left round the target and passes again on
    // its other side, the way back, so it stays on the left.
    void PassBy(BreakableTarget& target, float speed) {
        ScriptedInput& in = Input::Script();
        Transform& b = bike->transform();
        Vector3 at = target.transform().position();
        float dir = passes_ % 2 == 0 ? 1.0f : -1.0f;  // up the yard (+Z) or back down
        float yaw = b.eulerAngles().y;
        float ahead = (at.z - b.position().z) * dir;  // m the target is still ahead
        if (turning_) {
            in.SetAxis("Horizontal", -1);
            in.SetAxis("Vertical",
                       speed < kTurnSpeed ? 0.3f : (speed > kTurnSpeed + 2 ? -0.4f : 0.0f));
            float want = dir > 0 ? 0.0f : 180.0f;
            if (std::fabs(Mathf::DeltaAngle(yaw, want)) < 35) turning_ = false;
            return;
        }
        // Chases a point some metres ahead on the lane beside the target.
        Vector3 aim{at.x + dir * kLane, 0, b.position().z + dir * 5};
        Vector3 to = aim - b.position();
        float want = Quat::EulerAngles(Quat::LookRotation({to.x, 0, to.z}, Vec3::up)).y;
        in.SetAxis("Horizontal", std::clamp(Mathf::DeltaAngle(yaw, want) / 25.0f, -1.0f, 1.0f));
        in.SetAxis("Vertical", std::clamp(0.15f + (kRideSpeed - speed) * 0.15f, -1.0f, 0.6f));
        if (!struck_ && ahead < kStrikeLead && ahead > -0.5f) {
            in.TapKey("Mouse0");
            struck_ = true;
        }
        if (ahead < -kRunOut) {
            // Missed: round and back past it.
            ++passes_;
            struck_ = false;
            turning_ = passes_ < kPasses;
        }
    }

    // Walks the legs of a route given in `frame`'s space; true at the end of the last.
    template <size_t N>
    bool Walk(const Vector3 (&legs)[N], const Transform& frame, float within) {
        bool last = leg_ + 1 == N;
        Vector3 to = frame.TransformPoint(legs[leg_]);
        if (!ScriptedWalkTo(player->transform(), camera.get(), to, last ? within : 0.5f, 0.4f))
            return false;
        if (!last) {
            ++leg_;
            return false;
        }
        leg_ = 0;
        return true;
    }

    // Turns the vehicle camera's look toward a point, as the mouse would.
    void LookFromCar(const Vector3& at) {
        qvVehicleCamera* view = carView.get();
        if (!view || !view->localCamera) return;
        Transform& cam = view->localCamera->transform();
        Vector3 to = at - cam.position();
        float want = Quat::EulerAngles(Quat::LookRotation({to.x, 0, to.z}, Vec3::up)).y;
        float off = Mathf::DeltaAngle(Quat::EulerAngles(cam.rotation()).y, want);
        Input::Script().SetAxis("Mouse X", std::clamp(off * 0.2f, -4.0f, 4.0f));
    }

    ScriptedPhase<Phase> story_{Phase::DrawPistol};
    size_t aim_ = 0;
    float lastShot_ = 0;
    bool drawn_ = false;
    int passes_ = 0;       // past Crate C so far
    bool struck_ = false;  // on this pass
    bool turning_ = false;
    bool passedBy_ = false;  // given up on Crate C
    size_t leg_ = 0;         // of a walk with turns
    const char* weapon_ = "weapons away";
    int riderState_ = 0;
    bool inCar_ = false;
};

}  // namespace

void BuildArmedDemo(Scene& scene) {
    // A window brings its devices: the yard is the player's. Without one the story plays.
    bool scripted = !scene.System<InputSystem>().channel().backend;
    Scene::BuildScope build(scene);
    GameContent content;
    SceneLoadResult loaded = content.loader.Load(scene, kYard);
    if (!loaded.ok()) {
        Debug::LogError("Armed yard: ", loaded.Report());
        return;
    }
    GameObject* player = scene.Find("Player");
    if (!player) return;
    auto& d = scene.CreateObject("ArmedDirector").AddComponent<ArmedDirector>();
    d.scripted = scripted;
    d.player = player;
    d.rider = player->GetComponent<qvMotorcycleRiderShooter>();
    d.seated = player->GetComponent<qvVehicleRiderShooter>();
    d.guns = player->GetComponent<ShooterManager>();
    d.blades = player->GetComponent<MeleeManager>();
    d.input = player->GetComponent<qvShooterMeleeInput>();
    if (GameObject* bike = scene.Find("Motorcycle")) d.bike = bike->GetComponent<qvMotorcycle>();
    if (GameObject* car = scene.Find("Car")) d.car = car->GetComponent<qvCarAssistant>();
    d.camera = scene.FindObjectOfType<qvThirdPersonCamera>();
    d.carView = scene.FindObjectOfType<qvVehicleCamera>(true);
    for (const char* name : {"Dummy A", "Crate B", "Crate C", "Crate D"}) {
        GameObject* g = scene.Find(name);
        BreakableTarget* t = g ? g->GetComponent<BreakableTarget>() : nullptr;
        if (!t) {
            Debug::LogError("Armed yard: no target '", name, "'");
            continue;
        }
        d.targets.emplace_back(t);
    }
}

}  // namespace sawari
