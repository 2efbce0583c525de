#pragma once
// The errand chain as the scripted player plays it: an ordered list of steps, each one thing a
// person does (walk somewhere, get on, ride, press a button) and what they see that tells them
// it is done. Places are scene objects with an offset, so the plan follows the world's layout.
// The plan itself is data: a plan file in the scene format (docs/autoplay.md).
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/SceneProblem.h"

namespace sawari {

enum class ErrandAction {
    PressWhenShown,   // tap `button` once the object `watch` is up
    PressRepeatedly,  // tap `button` every `interval` s while it is shown
    Walk,             // walk to `target` (through `via`)
    GetOnBike,        // the enter key by the motorcycle, until riding
    Ride,             // ride the motorcycle to `target`
    GetOffBike,       // the exit key, until on foot
    GetInCar,         // the enter key at the driver's door, until seated
    Drive,            // drive the car to `target`
    GetOutOfCar,      // stop, then the exit key, until on foot
};

// A point of the world: a scene object's position plus an offset, in the object's own frame
// (`local`) or along the world's axes.
struct Place {
    std::string object;
    Vector3 offset{0};
    bool local = false;
};

struct ErrandStep {
    std::string name;
    ErrandAction action = ErrandAction::Walk;
    Place target;
    std::vector<Place> via;  // passed in order before the target
    bool byRoad = false;     // the way from here to the first point follows the roads
    bool reverse = false;    // the car backs along the way
    std::string button;      // on-screen button name
    float interval = 1.2f;   // s between presses
    // What ends the step besides reaching the target: a part of the message line, an object
    // shown, an object hidden. With one of these set, arriving alone does not end it.
    std::string untilMessage;
    std::string untilShown;
    std::string untilHidden;
    bool waitsForScene() const {
        return !untilMessage.empty() || !untilShown.empty() || !untilHidden.empty();
    }
    std::string watch;       // the object whose showing lets the button be pressed
    float timeLimit = 120;   // s before the step counts as failed
    bool lookAgain = false;  // walls went up since the start: walk by a fresh navigation mesh
};

// The shipped plan: the whole chain, from the ringing phone to the car parked in the finished
// garage, and a ride off on the motorcycle after it.
inline constexpr const char* kErrandPlanFile = "autoplay/errands.json";

class SceneLoader;

struct ErrandPlan {
    std::vector<ErrandStep> steps;       // empty unless the whole file is sound
    std::vector<SceneProblem> problems;  // file, object and field of each

    bool ok() const { return problems.empty(); }
    std::string Report() const { return FormatProblems(problems); }
};

// Reads a plan file (a path under the assets folder, or an absolute one) into a scratch scene of
// its own and takes the steps out of it: each top-level object a step, in file order, its
// children the way points. The world is not touched; a step naming an object the world lacks is
// found out when it is played.
ErrandPlan LoadErrandPlan(SceneLoader& loader, std::string_view path);

}  // namespace sawari
