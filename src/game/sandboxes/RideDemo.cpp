/*
 * Drives a street scene through a fixed story by feeding scripted keys and axes, one phase at a
 * time. Each update first looks for a change of the rider's state, then works out the time since
 * the phase began and acts on the current phase. A phase ends on a position, a rider state or a
 * speed, and `Next` restarts the clock and lets go of the stick. The last phase is entered from
 * `Watch`, when the rider goes straight from riding to on foot. The street has to be built before
 * the director, which takes its references from it.
 */
#include "game/sandboxes/RideDemo.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/sandboxes/ScriptedWalk.h"
#include "game/sandboxes/StreetScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/packages/character/Ragdoll.h"
#include "riding/character/qvThirdPersonCamera.h"
#include "riding/character/qvThirdPersonController.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/rider/qvMotorcycleRiderBasic.h"

namespace sawari {

namespace {

const char* StateName(int s) {
    switch (s) {
        case 0:
            return "on foot";
        case 2:
            return "getting on";
        case 3:
            return "riding";
        case 4:
            return "getting off";
        default:
            return "?";
    }
}

// Plays the sequence through the same keys and axes a player would use.
class RideDirector final : public Behaviour {
public:
    Ref<qvMotorcycleRiderBasic> rider;
    Ref<qvMotorcycle> bike;
    Ref<qvThirdPersonCamera> camera;

    // Watching in the fixed and late steps too catches a state that comes and goes between two
    // updates. Extra calls cost little, as `Watch` returns at once when nothing changed.
    void FixedUpdate() override { Watch(); }
    void LateUpdate() override { Watch(); }

    void Update() override {
        Watch();
        if (!rider || !bike) return;
        ScriptedInput& in = Input::Script();
        // Read after `Watch`, which may have moved the story to `Done` and restarted the clock.
        float t = Time::time() - story_.start;
        switch (story_.phase) {
            case Phase::WalkToLeft:
                if (WalkTo(Local({-0.85f, 0, -0.25f}), 0.6f)) Next(Phase::MountNear);
                break;
            case Phase::MountNear:
            case Phase::MountFar:
                if (story_.TapDue(t, 0.3f)) in.TapKey("E");
                if (rider->riderState == MotorcycleRiderState::Riding)
                    Next(story_.phase == Phase::MountNear ? Phase::Loop : Phase::ToDitch);
                break;
            case Phase::Loop:
                // Full throttle for 9.5 s, then full back until `maxSpeed.current` is down to 1,
                // then neutral. The steering lasts from 1.5 s to 8.5 s, so the machine runs
                // straight before the braking starts.
                in.SetAxis("Vertical",
                           t < 9.5f ? 1.0f : (bike->maxSpeed.current > 1 ? -1.0f : 0.0f));
                in.SetAxis("Horizontal", t > 1.5f && t < 8.5f ? 0.6f : 0.0f);
                if (t > 9.5f && bike->maxSpeed.current <= 1 && t > 11) Next(Phase::Dismount);
                break;
            case Phase::Dismount:
                in.SetAxis("Vertical", 0);
                in.SetAxis("Horizontal", 0);
                // Doubling the time splits each second in two: t = 0.7 gives 1, which is odd, so
                // no tap; t = 1.2 gives 2, so Q is tapped on the updates of that half second; t =
                // 1.7 gives 3, a pause.
                if (t > 0.5f && rider->riderState == MotorcycleRiderState::Riding &&
                    static_cast<int>(t * 2) % 2 == 0) {
                    in.TapKey("Q");  // again every second while the exit point is blocked
                }
                if (rider->riderState == MotorcycleRiderState::OnFoot && t > 0.5f) {
                    // Taken from where the machine stopped, in its own frame: behind it on one
                    // side, behind it on the other, then out to the far side, so the walk goes
                    // round the tail and not through the machine.
                    waypoints_ = {Local({-1.8f, 0, -2.8f}), Local({1.8f, 0, -2.8f}),
                                  Local({3.6f, 0, -0.25f})};
                    Next(Phase::WalkRound);
                }
                break;
            case Phase::WalkRound:
                if (!waypoints_.empty() && WalkTo(waypoints_.front(), 0.4f))
                    waypoints_.erase(waypoints_.begin());
                if (waypoints_.empty()) {
                    // Face the machine before asking to get on.
                    Next(Phase::MountFar);
                }
                break;
            case Phase::ToDitch: {
                // Straight down the road toward the ditch at full throttle.
                float yaw = bike->transform().eulerAngles().y;
                // The signed shortest turn back to yaw 0, the way the road runs. A yaw of 350
                // gives +10 and a stick of 0.4; a yaw of 50 gives -50, which is clamped to -1.
                float off = Mathf::DeltaAngle(yaw, 0);
                in.SetAxis("Horizontal", std::clamp(off / 25.0f, -1.0f, 1.0f));
                in.SetAxis("Vertical", 1);
                // The machine is held upright, so it does not turn over in the ditch: landing in
                // it is a crash that throws the rider.
                if (bike->transform().position().y < -1.5f &&
                    rider->riderState == MotorcycleRiderState::Riding) {
                    // The ditch floor is at -3, so this height means the machine is well below the
                    // road. The damage is repeated on each update until the rider's state leaves
                    // Riding.
                    Damage crash;
                    crash.damageValue = 10;
                    crash.activeRagdoll = true;
                    if (auto* cc = rider->character()) cc->TakeDamage(crash);
                }
                break;
            }
            case Phase::Done:
                in.SetAxis("Vertical", 0);
                in.SetAxis("Horizontal", 0);
                in.SetKey("LeftShift", false);
                break;
        }
    }

private:
    enum class Phase { WalkToLeft, MountNear, Loop, Dismount, WalkRound, MountFar, ToDitch, Done };

    // Needs `bike`; `Update` returns before the phases when it is null.
    Vector3 Local(const Vector3& p) const { return bike->transform().TransformPoint(p); }

    void Next(Phase p) { story_.Next(p); }

    bool WalkTo(const Vector3& target, float within) {
        return rider && ScriptedWalkTo(rider->transform(), camera.get(), target, within, 0.45f);
    }

    void Watch() {
        if (!rider) return;
        int s = rider->riderState;
        if (s == last_) return;
        const EntryPoint* e = rider->entryPoint();
        const char* how = "";
        if (s == 2 && e)
            how = e->side == EntrySide::Left ? (e->isNearGetOn ? ", near left" : ", far left")
                                             : (e->isNearGetOn ? ", near right" : ", far right");
        // A normal dismount passes through state 4, so 3 followed directly by 0 means the rider
        // was thrown. This relies on the frequent polling: a missed 4 would read as a throw.
        bool thrown = s == 0 && last_ == 3;
        if (thrown) how = ", thrown off";
        std::printf("%7.2fs  rider state %d -> %d (%s%s)\n", Time::time(), last_, s, StateName(s),
                    how);
        std::fflush(stdout);
        last_ = s;
        if (thrown) Next(Phase::Done);
    }

    ScriptedPhase<Phase> story_{Phase::WalkToLeft};
    int last_ = 0;
    std::vector<Vector3> waypoints_;
};

}  // namespace

void BuildRideDemo(Scene& scene) {
    // The demo plays itself through scripted input, in the window too.
    Input::SetBackend(nullptr);
    Street street = BuildStreet(scene);
    auto& director = scene.CreateObject("RideDirector").AddComponent<RideDirector>();
    director.rider = street.character->GetComponent<qvMotorcycleRiderBasic>();
    director.bike = street.motorcycle->GetComponent<qvMotorcycle>();
    // `Street` does not carry the camera, so it is looked up in the scene that was just built.
    director.camera = scene.FindObjectOfType<qvThirdPersonCamera>();
}

}  // namespace sawari
