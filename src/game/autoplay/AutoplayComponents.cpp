/*
 * Maps the fields of a plan file onto the two components that hold a step and its way points. The
 * step's name and way points get no field here, because ReadStep takes them from the object's own
 * name and its children's ErrandPlace components. The strings are the file format, so a C++ member
 * can be renamed freely but a string cannot without changing the plan files.
 */
#include "game/autoplay/AutoplayComponents.h"

#include <string>

#include "game/autoplay/ErrandPlace.h"
#include "game/autoplay/ErrandStepData.h"
#include "platform/core/ComponentRegistry.h"

namespace sawari {

void RegisterAutoplayComponents(ComponentRegistry& r) {
    using D = ErrandStepData;
    // The action names stand in the order of ErrandAction's enumerators, so keep both lists in
    // step. The target sits one level deeper than Field's two member pointers reach, hence the
    // accessors.
    r.Register<D>("ErrandStepData")
        .Enum("action", &D::step, &ErrandStep::action,
              {"PressWhenShown", "PressRepeatedly", "Walk", "GetOnBike", "Ride", "GetOffBike",
               "GetInCar", "Drive", "GetOutOfCar"})
        .Property<std::string>(
            "target", [](const D& d) { return d.step.target.object; },
            [](D& d, const std::string& v) { d.step.target.object = v; })
        .Property<Vector3>(
            "offset", [](const D& d) { return d.step.target.offset; },
            [](D& d, const Vector3& v) { d.step.target.offset = v; }, "m")
        .Range(-10000, 10000)
        .Property<bool>(
            "local", [](const D& d) { return d.step.target.local; },
            [](D& d, const bool& v) { d.step.target.local = v; })
        .Field("byRoad", &D::step, &ErrandStep::byRoad)
        .Field("reverse", &D::step, &ErrandStep::reverse)
        .Field("button", &D::step, &ErrandStep::button)
        .Field("interval", &D::step, &ErrandStep::interval, "s")
        .Range(0.02, 60)
        .Field("untilMessage", &D::step, &ErrandStep::untilMessage)
        .Field("untilShown", &D::step, &ErrandStep::untilShown)
        .Field("untilHidden", &D::step, &ErrandStep::untilHidden)
        .Field("watch", &D::step, &ErrandStep::watch)
        .Field("timeLimit", &D::step, &ErrandStep::timeLimit, "s")
        .Range(0, 3600)  // a step never outlasts the hour the run allows
        .Field("lookAgain", &D::step, &ErrandStep::lookAgain);
    // The same three values as a step's target, but only one level down, so plain Field calls
    // reach them.
    r.Register<ErrandPlace>("ErrandPlace")
        .Field("object", &ErrandPlace::place, &Place::object)
        .Field("offset", &ErrandPlace::place, &Place::offset, "m")
        .Range(-10000, 10000)
        .Field("local", &ErrandPlace::place, &Place::local);
}

}  // namespace sawari
