/*
 * Plays a plan of errand steps by feeding scripted input to the game, as a player would. Start
 * gathers routes, the navigation mesh and the main objects, then Begin opens step 0. Each Update
 * first looks for reasons to stop, then asks Done whether the scene shows the step's success, and
 * otherwise lets PlayStep press, walk, ride or drive. Steps move on through Next, while Remount
 * can go back to an earlier one. outcome_ leaves Playing once and is then final; the step handlers
 * share the timers, recovery_ and wayPlanned_, which Begin resets.
 */
#include "game/autoplay/Autoplay.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/autoplay/FlatMath.h"
#include "game/autoplay/ScenePlaces.h"
#include "platform/assets/AssetCache.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/TakeoverInput.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/PlayerPrefs.h"
#include "riding/boarding/qvVehicleRider.h"
#include "riding/character/qvThirdPersonCamera.h"
#include "riding/rider/qvMotorcycleRiderBasic.h"

namespace sawari {

namespace {
constexpr float kTapEvery = 1.5f;  // s between presses of the enter or exit key
constexpr int kMaxRemounts = 4;
}  // namespace

Autoplay::Autoplay() = default;

// Returns a mesh for the world as it is at the call. Start takes one, and Walk replaces it for
// steps that look again. The environment variable counts when it is set at all, whatever its
// value.
std::unique_ptr<NavMesh> Autoplay::WorldNavMesh() {
    // Baked per state of the world (tools/bake_navmesh.sh); a world changed since is built.
    return NavMesh::BuildOrLoad(scene(), AssetCache::FindAssetsFolder() + "/navmesh",
                                std::getenv("SAWARI_BAKE_NAVMESH") != nullptr);
}
Autoplay::~Autoplay() = default;

void Autoplay::Start() {
    // A reporter that is already in place is kept.
    if (!reporter_) reporter_ = std::make_unique<AutoplayReporter>();
    roads_ = std::make_unique<RoadRoute>(scene());
    nav_ = WorldNavMesh();
    ScenePlaces places(scene());
    player_ = places.Find("Player");
    bike_ = places.Find("Motorcycle");
    car_ = places.Find("Car");
    // Only the player is required here. A missing motorcycle or car ends the run later, at the
    // first ride or drive that needs it.
    if (!player_) {
        GiveUp("there is no player");
        return;
    }
    if (plan_.empty()) {
        GiveUp("there is no plan to play");
        return;
    }
    // Read before the first step can change it, so it holds the count from before the run.
    garagesBefore_ = PlayerPrefs::GetInt("a");
    trace_ = std::getenv("SAWARI_AUTOPLAY_TRACE") != nullptr;
    Begin(0);
}

// index_ may lie outside the plan, before the first step or after the last one, so both ends get a
// name of their own.
std::string Autoplay::stepName() const {
    if (index_ < 0) return "the start";
    if (index_ >= static_cast<int>(plan_.size())) return "the end";
    return plan_[static_cast<size_t>(index_)].name;
}

// Opens any step, forwards or backwards, and must clear whatever the previous one left: held
// controls, the planned way and the press timer. An index equal to the plan's size means the plan
// is finished.
void Autoplay::Begin(int index) {
    ScriptedInput& in = Input::Script();
    Driver::Release(in);
    index_ = index;
    stepStart_ = Time::time();
    // Far enough back that the first press is due at once: at t = 0 the gap is already 100 s.
    lastPress_ = -100;
    wayPlanned_ = false;
    nudged_ = false;
    if (player_) recovery_.Reset(stepStart_, player_->transform().position());
    if (index_ >= static_cast<int>(plan_.size())) {
        outcome_ = AutoplayOutcome::Finished;
        return;
    }
    if (trace_ && reporter_ && player_) {
        Vector3 p = player_->transform().position();
        char where[96];
        std::snprintf(where, sizeof where, " at %.1f s from (%.1f, %.1f, %.1f)", stepStart_, p.x,
                      p.y, p.z);
        reporter_->Note("step: " + stepName() + where);
    }
}

// The first outcome stands, so a later call changes nothing. It does not stop the caller, which
// has to return by itself.
void Autoplay::GiveUp(const std::string& why) {
    if (outcome_ != AutoplayOutcome::Playing) return;
    Driver::Release(Input::Script());
    outcome_ = AutoplayOutcome::GaveUp;
    reason_ = why;
    if (reporter_) reporter_->Note("gave up at " + stepName() + ": " + why);
}

void Autoplay::HandOver() {
    if (outcome_ != AutoplayOutcome::Playing) return;
    // The script is cleared as a whole, so no scripted key works against the player's own input.
    Input::Script().Clear();
    outcome_ = AutoplayOutcome::TookOver;
    if (reporter_) reporter_->Note("the player took over");
}

void Autoplay::Update() {
    if (outcome_ != AutoplayOutcome::Playing) return;
    // Comes before anything that sends input, so the script adds nothing more in the frame where a
    // takeover is seen.
    if (takeover_ && takeover_->tookOver()) {
        HandOver();
        return;
    }
    // Runs before Done, which relies on the last message the reporter saw.
    if (reporter_) reporter_->Watch(scene());
    if (!player_) {
        GiveUp("the player is gone");
        return;
    }
    const double now = Time::time();
    if (now > timeLimit) {
        GiveUp("the chain took longer than " + std::to_string(static_cast<int>(timeLimit)) +
               " simulated seconds");
        return;
    }
    const ErrandStep& s = plan_[static_cast<size_t>(index_)];
    const double t = now - stepStart_;
    // Success is tested before the step's time limit, so a step that succeeds in the frame where
    // its time runs out still counts.
    if (Done(s)) {
        Next();
        return;
    }
    if (t > s.timeLimit) {
        GiveUp("no success after " + std::to_string(static_cast<int>(s.timeLimit)) + " s");
        return;
    }
    PlayStep(s, now, t);
}

// One fulfilled condition is enough. A step without conditions gets false here and ends through
// its own action calling Next.
bool Autoplay::Done(const ErrandStep& s) const {
    ScenePlaces places(scene());
    // The text alone is not enough: lastMessage may still hold a message that has left the screen,
    // so the message object must be showing too.
    if (!s.untilMessage.empty() && reporter_ &&
        reporter_->lastMessage().find(s.untilMessage) != std::string::npos &&
        places.Shown("Canvas/Message panel/Message")) {
        return true;
    }
    if (!s.untilShown.empty() && places.Shown(s.untilShown)) return true;
    if (!s.untilHidden.empty() && !places.Shown(s.untilHidden)) return true;
    return false;
}

void Autoplay::PlayStep(const ErrandStep& s, double now, double t) {
    switch (s.action) {
        case ErrandAction::PressWhenShown:
        case ErrandAction::PressRepeatedly:
            Press(s, t);
            break;
        case ErrandAction::Walk:
            Walk(s, now, t);
            break;
        case ErrandAction::GetOnBike:
            GetOn(t);
            break;
        case ErrandAction::Ride:
            Ride(s, now);
            break;
        case ErrandAction::GetOffBike:
            GetOff(t);
            break;
        case ErrandAction::GetInCar:
            GetIn(t);
            break;
        case ErrandAction::Drive:
            Drive(s, now);
            break;
        case ErrandAction::GetOutOfCar:
            GetOut(t);
            break;
    }
}

// Has no end of its own: it goes on pressing at the step's interval until Done or the time limit.
// With a watch object it holds back while that is hidden.
void Autoplay::Press(const ErrandStep& s, double t) {
    ScenePlaces places(scene());
    if (!s.watch.empty() && !places.Shown(s.watch)) return;
    if (t - lastPress_ < s.interval) return;
    lastPress_ = t;
    Input::Script().TapOnScreenButton(s.button);
}

// Collects the via places and then the target, leaving out those that cannot be resolved. An empty
// result means that none could be, which Walk treats as a failure.
std::vector<Vector3> Autoplay::WayTo(const ErrandStep& s, const Vector3& from, bool byRoad) const {
    ScenePlaces places(scene());
    std::vector<Vector3> points;
    for (const Place& p : s.via) {
        Vector3 at;
        if (places.Resolve(p, at)) points.push_back(at);
    }
    Vector3 end;
    if (places.Resolve(s.target, end)) points.push_back(end);
    if (points.empty()) return {};
    std::vector<Vector3> way;
    if (byRoad && roads_) {
        way = roads_->Find(from, points.front());
        // The road's last point is dropped because points.front() is joined on below and takes its
        // place.
        way.pop_back();
    } else {
        way.push_back(from);
    }
    if (way.size() > 1 && points.size() > 1) {
        // Round the corners of the off-road part too.
        std::vector<Vector3> tail{way.back()};
        // With road points R1 R2 left and places A B, the tail is R2 A B. R2 is included so that
        // the turn off the road is rounded too, then removed from the road part so it does not
        // appear twice.
        tail.insert(tail.end(), points.begin(), points.end());
        tail = RoundCorners(tail);
        way.pop_back();
        way.insert(way.end(), tail.begin(), tail.end());
    } else {
        way.insert(way.end(), points.begin(), points.end());
    }
    return way;
}

// Joins the points leg by leg and leaves out the starting position. It uses nav_ without a test,
// so the caller makes sure there is a mesh.
std::vector<Vector3> Autoplay::AlongNavMesh(const Vector3& from,
                                            const std::vector<Vector3>& points) const {
    std::vector<Vector3> way;
    std::vector<Vector3> corners;
    Vector3 here = from;
    for (const Vector3& p : points) {
        // A leg the mesh cannot join (an end off it, say a car door in the air) goes straight.
        if (nav_->FindPath(here, p, corners) && !corners.empty()) {
            // The first corner is the start of the leg, where the walker already is, so it is
            // skipped.
            way.insert(way.end(), corners.begin() + 1, corners.end());
            // A path can end short of the point asked for. More than 0.3 away, the point itself is
            // added as a last straight piece.
            if (FlatDistance(way.back(), p) > 0.3f) way.push_back(p);
        } else {
            way.push_back(p);
        }
        // The next leg starts from the requested point, even if this path ended beside it.
        here = p;
    }
    return way;
}

// The camera is looked up until found and then remembered. Without one, world +z stands in, so the
// walker still has a direction to steer by.
Vector3 Autoplay::CameraForward() const {
    if (!camera_) {
        if (auto* cam = scene().FindObjectOfType<qvThirdPersonCamera>(true)) {
            camera_ = &cam->gameObject();
        }
    }
    return camera_ ? camera_->transform().forward() : Vector3(0, 0, 1);
}

int Autoplay::RiderState() const {
    auto* rider = player_ ? player_->GetComponent<qvMotorcycleRiderBasic>() : nullptr;
    return rider ? rider->RiderState() : 0;
}

// False while getting in or out as well. OnFoot is false then too, and the handlers use this gap
// between the two to wait without pressing again.
bool Autoplay::Seated() const {
    auto* rider = player_ ? player_->GetComponent<qvVehicleRider>() : nullptr;
    if (!rider) return false;
    VehicleRidingState state = rider->VehicleRiderState();
    return state != VehicleRidingState::None && state != VehicleRidingState::Enter &&
           state != VehicleRidingState::Exit;
}

bool Autoplay::OnFoot() const {
    auto* rider = player_ ? player_->GetComponent<qvVehicleRider>() : nullptr;
    bool inCar = rider && rider->VehicleRiderState() != VehicleRidingState::None;
    return !inCar && RiderState() == MotorcycleRiderState::OnFoot;
}

// Plans a way on its first frame, then steers along it. Clearing wayPlanned_ makes the next frame
// plan again from the current position.
void Autoplay::Walk(const ErrandStep& s, double now, double t) {
    ScriptedInput& in = Input::Script();
    const Vector3 at = player_->transform().position();
    if (!wayPlanned_) {
        std::vector<Vector3> way = WayTo(s, at, false);
        // The walker starts from the first point after where it stands.
        if (!way.empty()) way.erase(way.begin());
        if (car_ && s.target.object == "Car" && s.target.local && !way.empty()) {
            // To a door of the car: round its nose or tail first, whichever is nearer, when
            // coming from the other side.
            const Transform& body = car_->transform();
            // The side is judged from the last point before the door, or from the player when the
            // door is the only point.
            const Vector3 from = way.size() > 1 ? way[way.size() - 2] : at;
            Vector3 local = body.InverseTransformPoint(from);
            float side = s.target.offset.x < 0 ? -1.0f : 1.0f;
            std::vector<Vector3> round;
            // For a door on the negative x side, side is -1. Coming from local (2, 0, 1) gives -2,
            // so the way gets the corners (2.2, 0, 3.4) and (-2.2, 0, 3.4). Between -1 and 1 only
            // the corner on the door's side is added, and from 1 upwards none.
            if (local.x * side < 1.0f) {
                float end = local.z >= 0 ? 3.4f : -3.4f;
                if (local.x * side < -1.0f)
                    round.push_back(body.TransformPoint({-side * 2.2f, 0, end}));
                round.push_back(body.TransformPoint({side * 2.2f, 0, end}));
            }
            // Put in before the last point, so that the door stays the end of the way.
            way.insert(way.end() - 1, round.begin(), round.end());
        }
        // For steps where the world may have changed since the last mesh. It has to happen before
        // the path is laid.
        if (s.lookAgain) nav_ = WorldNavMesh();
        walker_.SetWay(nav_ ? AlongNavMesh(at, way) : way);
        wayPlanned_ = true;
    }
    if (walker_.way().empty()) {
        GiveUp("nowhere to walk to");
        return;
    }
    WalkStick stick = walker_.Step(at, CameraForward());
    if (stick.arrived) {
        Walker::Apply(stick, in);
        bool waiting = s.waitsForScene();
        if (!waiting) {
            Next();
            return;
        }
        // There but nothing happened: step onto the object's own centre once.
        if (!nudged_ && t > 2.0 && s.untilMessage.empty()) {
            Vector3 centre;
            Place exact{s.target.object, Vector3(0), false};
            if (ScenePlaces(scene()).Resolve(exact, centre)) {
                walker_.SetWay({centre});
                nudged_ = true;
            }
        }
        // Standing and waiting at the goal must not count as being stuck.
        recovery_.Rearm(now, at);
        return;
    }
    Walker::Apply(stick, in);
    if (recovery_.Stuck(now, at, true)) {
        if (!recovery_.Try()) {
            GiveUp("cannot walk on from (" + std::to_string(static_cast<int>(at.x)) + ", " +
                   std::to_string(static_cast<int>(at.z)) + ")");
            return;
        }
        // Walk the way again from here (a locked stick, say the showroom scene, lets go later).
        wayPlanned_ = false;
        recovery_.Rearm(now, at);
    }
}

void Autoplay::GetOn(double t) {
    ScriptedInput& in = Input::Script();
    if (RiderState() == MotorcycleRiderState::Riding) {
        Next();
        return;
    }
    if (RiderState() != MotorcycleRiderState::OnFoot) return;  // getting on
    // Taps fall at about 0, 1.5, 3, 4.5 and 6 s. The next one, near 7.5 s, is past the 6.5 s limit
    // and walks back to the motorcycle instead.
    if (t - lastPress_ >= kTapEvery) {
        if (lastPress_ > -100 && t > 4 * kTapEvery + 0.5) {
            // Walk up to it again: it may have moved, or been lying down.
            Remount("the motorcycle did not let the rider on");
            return;
        }
        lastPress_ = t;
        in.TapKey("E");
    }
}

void Autoplay::GetOff(double t) {
    ScriptedInput& in = Input::Script();
    // Repeated every frame, so nothing from the ride keeps driving the motorcycle while the rider
    // gets off.
    Driver::Release(in);
    if (RiderState() == MotorcycleRiderState::OnFoot) {
        // Waits at least half a second into the step before moving on, even if the rider is
        // already on foot.
        if (t > 0.5) Next();
        return;
    }
    if (RiderState() != MotorcycleRiderState::Riding) return;
    if (t - lastPress_ >= kTapEvery) {
        if (t > 8 * kTapEvery) {
            GiveUp("the rider cannot get off here");
            return;
        }
        lastPress_ = t;
        in.TapKey("Q");
    }
}

void Autoplay::GetIn(double t) {
    ScriptedInput& in = Input::Script();
    if (Seated()) {
        Next();
        return;
    }
    if (!OnFoot()) return;  // on the way in
    if (t - lastPress_ >= 2.0) {
        if (t > 10) {
            GiveUp("the car does not let the player in");
            return;
        }
        lastPress_ = t;
        in.TapKey("E");
    }
}

void Autoplay::GetOut(double t) {
    ScriptedInput& in = Input::Script();
    auto* rider = player_->GetComponent<qvVehicleRider>();
    // Tested before Seated(), which is also false for a player who is already out and would leave
    // the step waiting for ever.
    if (!rider || rider->VehicleRiderState() == VehicleRidingState::None) {
        Driver::Release(in);
        if (t > 0.3) Next();
        return;
    }
    if (!Seated()) return;
    const Rigidbody* body = car_ ? car_->GetComponent<Rigidbody>() : nullptr;
    float speed = body ? Vec3::Magnitude(body->velocity()) : 0.0f;
    // Holds Space with no throttle until the car has slowed to 0.3 or less; only then is the exit
    // key tapped. The 12 s limit includes this slowing down, and Driver::Release follows once the
    // player is out.
    in.SetKey("Space", true);
    in.SetAxis("Vertical", 0);
    if (speed > 0.3f) return;
    if (t - lastPress_ >= kTapEvery) {
        if (t > 12) {
            GiveUp("the car does not let the player out");
            return;
        }
        lastPress_ = t;
        in.TapKey("Q");
    }
}

// Goes back to the nearest earlier walk to the motorcycle, so walking, getting on and riding are
// played again from there. With a walk at 3, getting on at 4 and a ride at 5, a fall in step 5
// restarts at 3.
void Autoplay::Remount(const std::string& why) {
    // Counted over the whole plan, since Begin does not reset it. The fifth return ends the run.
    if (++remounts_ > kMaxRemounts) {
        GiveUp(why + " too often");
        return;
    }
    if (reporter_) reporter_->Note(why + "; getting back on");
    for (int i = index_; i >= 0; --i) {
        if (plan_[static_cast<size_t>(i)].action == ErrandAction::Walk &&
            plan_[static_cast<size_t>(i)].target.object == "Motorcycle") {
            Begin(i);
            return;
        }
    }
    GiveUp(why);
}

void Autoplay::Ride(const ErrandStep& s, double now) {
    ScriptedInput& in = Input::Script();
    if (!bike_) {
        GiveUp("the motorcycle is gone");
        return;
    }
    const Transform& bike = bike_->transform();
    // Also catches the rider who got off an overturned motorcycle below: in a later frame this
    // test sends him back to it.
    if (RiderState() == MotorcycleRiderState::OnFoot) {
        Driver::Release(in);
        Remount("the rider came off");
        return;
    }
    if (RiderState() != MotorcycleRiderState::Riding) return;
    if (Rider::Overturned(bike)) {
        // Lying down: get off; the next step back walks to it and gets on again.
        Driver::Release(in);
        // lastPress_ is kept in seconds since the step began, so the step's start is taken off
        // before comparing.
        if (now - stepStart_ - lastPress_ >= kTapEvery) {
            lastPress_ = now - stepStart_;
            in.TapKey("Q");
        }
        return;
    }
    if (!wayPlanned_) {
        rider_.SetWay(WayTo(s, bike.position(), s.byRoad));
        wayPlanned_ = true;
    }
    const Rigidbody* body = bike_->GetComponent<Rigidbody>();
    if (rider_.Step(bike, body, now, in)) {
        Next();
        return;
    }
    // Standing still counts as stuck only when the path asks for more than 0.5 and no backing up
    // is under way.
    bool meansToMove = !rider_.backingUp() && rider_.path.targetSpeed() > 0.5f;
    if (recovery_.Stuck(now, bike.position(), meansToMove)) {
        if (!recovery_.Try()) {
            Driver::Release(in);
            Remount("the motorcycle is stuck");
            return;
        }
        if (reporter_) reporter_->Note("the motorcycle is stuck; backing up");
        rider_.BackUp(now);
        // The watch starts 1.5 s ahead, so the time spent backing up is not taken for being stuck
        // again.
        recovery_.Rearm(now + 1.5, bike.position());
    }
}

void Autoplay::Drive(const ErrandStep& s, double now) {
    ScriptedInput& in = Input::Script();
    if (!car_) {
        GiveUp("the car is gone");
        return;
    }
    // Unlike a fall from the motorcycle, losing the seat has no way back and ends the run.
    if (!Seated()) {
        GiveUp("the player is not in the car");
        return;
    }
    const Transform& car = car_->transform();
    if (!wayPlanned_) {
        driver_.SetWay(WayTo(s, car.position(), s.byRoad), s.reverse);
        wayPlanned_ = true;
    }
    const Rigidbody* body = car_->GetComponent<Rigidbody>();
    bool stopped = driver_.Step(car, body, now, in);
    // Prints about twice a second, when now * 2 passes a whole number. With a frame of 0.03 s,
    // 3.02 gives 6 and the frame before, 2.99, gives 5, so a line is printed.
    if (trace_ && static_cast<int>(now * 2) != static_cast<int>((now - Time::deltaTime()) * 2))
        std::printf("  car (%.1f %.1f) fwd (%.2f %.2f) tgt %.1f rem %.1f\n", car.position().x,
                    car.position().z, car.forward().x, car.forward().z, driver_.path.targetSpeed(),
                    driver_.path.remaining());
    bool waiting = s.waitsForScene();
    // A step that waits for the scene stays here with the car stopped until Done sees the result.
    if (stopped && !waiting) {
        Next();
        return;
    }
    bool meansToMove = !stopped && !driver_.backingUp() && driver_.path.targetSpeed() > 0.5f;
    if (recovery_.Stuck(now, car.position(), meansToMove)) {
        if (!recovery_.Try()) {
            GiveUp("the car is stuck at (" + std::to_string(static_cast<int>(car.position().x)) +
                   ", " + std::to_string(static_cast<int>(car.position().z)) + ")");
            return;
        }
        if (reporter_) reporter_->Note("the car is stuck; backing up");
        driver_.BackUp(now);
        recovery_.Rearm(now + 2.0, car.position());
    }
}

// True when the finished stage is shown and the car stands almost still inside it. Height is not
// looked at.
bool Autoplay::CarParkedInGarage() const {
    ScenePlaces places(scene());
    GameObject* inside = places.Find("Garage/Stage 3/Inside");
    if (!car_ || !inside || !places.Shown("Garage/Stage 3")) return false;
    // Measured in the frame of the Inside object, so the limits hold whichever way the garage
    // faces. A car at local (1.5, 0, -2) passes; one at (1.5, 0, -3) is still too far out.
    Vector3 local = inside->transform().InverseTransformPoint(car_->transform().position());
    const Rigidbody* body = car_->GetComponent<Rigidbody>();
    float speed = body ? Vec3::Magnitude(body->velocity()) : 0.0f;
    return std::abs(local.x) < 2.0f && std::abs(local.z) < 2.5f && speed < 0.5f;
}

}  // namespace sawari
