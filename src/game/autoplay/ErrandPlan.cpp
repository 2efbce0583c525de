#include "game/autoplay/ErrandPlan.h"

namespace sawari {

namespace {
constexpr const char* kMessage = "Canvas/Message panel/Message";
constexpr const char* kBag = "Player/Shoulder bag";

ErrandStep Step(std::string name, ErrandAction action) {
    ErrandStep s;
    s.name = std::move(name);
    s.action = action;
    return s;
}

Place At(std::string object, Vector3 offset = Vector3(0), bool local = false) {
    return Place{std::move(object), offset, local};
}
// Where the player stands to get in or on: beside the car's driver door, the machine's left side.
Place CarDoor() {
    return At("Car", {-1.4f, 0, 0.05f}, true);
}
Place BikeSide() {
    return At("Motorcycle", {-0.85f, 0, -0.25f}, true);
}
}  // namespace

std::vector<ErrandStep> ErrandChain() {
    std::vector<ErrandStep> chain;
    {
        ErrandStep s = Step("answer the call", ErrandAction::PressWhenShown);
        s.watch = "Canvas/Incoming call";
        s.button = "Accept";
        s.untilShown = kMessage;
        s.timeLimit = 200;  // the opening and the wait for the ring come first
        chain.push_back(s);
    }
    {
        ErrandStep s = Step("walk to the motorcycle", ErrandAction::Walk);
        s.target = BikeSide();
        chain.push_back(s);
    }
    chain.push_back(Step("get on the motorcycle", ErrandAction::GetOnBike));
    {
        ErrandStep s = Step("ride to the showroom", ErrandAction::Ride);
        s.target = At("Showroom/Showroom door", {-6, 0, 0});
        s.byRoad = true;
        chain.push_back(s);
    }
    chain.push_back(Step("get off the motorcycle", ErrandAction::GetOffBike));
    {
        ErrandStep s = Step("walk into the showroom", ErrandAction::Walk);
        s.target = At("Showroom/Showroom door", {1, 0, 0});
        s.untilMessage = "Get Back To Home";
        chain.push_back(s);
    }
    {
        ErrandStep s = Step("walk to the car", ErrandAction::Walk);
        s.target = CarDoor();
        chain.push_back(s);
    }
    chain.push_back(Step("get into the car", ErrandAction::GetInCar));
    {
        ErrandStep s = Step("drive the car home", ErrandAction::Drive);
        s.target = At("Mission2Sets/Parking spot");
        s.byRoad = true;
        s.untilMessage = "Build Your Garage";
        chain.push_back(s);
    }
    {
        // The plot is a dead end: back out of it onto the main street, tail to the south.
        ErrandStep s = Step("back out of the plot", ErrandAction::Drive);
        s.via = {At("Mission2Sets/Plot entrance", {4, 0, 0})};
        s.target = At("Mission2Sets/Plot entrance", {8.5f, 0, -4});
        s.reverse = true;
        chain.push_back(s);
    }
    {
        // Past the cart on its west side, to stop ahead of it turned so that backing straight
        // puts the hitch on it.
        ErrandStep s = Step("drive to the godown", ErrandAction::Drive);
        s.via = {At("Mission3Sets/Old cart", {-7, 0, -8}), At("Mission3Sets/Old cart", {-5, 0, -1}),
                 At("Mission3Sets/Old cart", {-2.5f, 0, 4.5f})};
        s.target = At("Mission3Sets/Old cart", {3.5f, 0, 7.5f});
        s.byRoad = true;
        chain.push_back(s);
    }
    chain.push_back(Step("get out at the godown", ErrandAction::GetOutOfCar));
    for (int bag = 0; bag < 4; ++bag) {
        ErrandStep up = Step("carry bag " + std::to_string(bag + 1), ErrandAction::Walk);
        up.via = {At("Mission3Sets/Godown gate", {-0.6f, 0, -1.5f}),
                  At("Mission3Sets/Godown gate", {-0.6f, 0, 2})};
        up.target = At("Mission3Sets/Bag pile");
        up.untilShown = kBag;
        chain.push_back(up);
        ErrandStep down =
            Step("put bag " + std::to_string(bag + 1) + " in the cart", ErrandAction::Walk);
        down.via = {At("Mission3Sets/Godown gate", {-0.6f, 0, 2}),
                    At("Mission3Sets/Godown gate", {-0.6f, 0, -1.5f})};
        down.target = At("Mission3Sets/Cart drop", {-1.6f, 0, 0});
        down.untilHidden = kBag;
        chain.push_back(down);
    }
    {
        ErrandStep s = Step("walk back to the car", ErrandAction::Walk);
        s.target = CarDoor();
        chain.push_back(s);
    }
    chain.push_back(Step("get into the car at the godown", ErrandAction::GetInCar));
    {
        ErrandStep s = Step("back up to the cart", ErrandAction::Drive);
        s.target = At("Mission3Sets/Cart hitch", {0.5f, 0, 2.0f});
        s.reverse = true;
        s.untilMessage = "Now Go To Jungle For Woods";
        chain.push_back(s);
    }
    {
        ErrandStep s = Step("drive to the jungle", ErrandAction::Drive);
        s.target = At("Mission4Sets/Dry tree", {-8, 0, -12});
        s.byRoad = true;
        chain.push_back(s);
    }
    chain.push_back(Step("get out in the jungle", ErrandAction::GetOutOfCar));
    {
        ErrandStep s = Step("walk to the dry tree", ErrandAction::Walk);
        s.target = At("Mission4Sets/Dry tree", {-1.6f, 0, -1.4f});
        s.untilShown = "Canvas/Cut button";
        chain.push_back(s);
    }
    {
        ErrandStep s = Step("cut the dry tree", ErrandAction::PressRepeatedly);
        s.button = "Cut button";
        s.watch = "Canvas/Cut button";
        s.untilShown = "Mission4Sets/Log";
        chain.push_back(s);
    }
    {
        ErrandStep s = Step("pick up the log", ErrandAction::Walk);
        s.target = At("Mission4Sets/Log");
        s.untilShown = "Player/Head log";
        chain.push_back(s);
    }
    {
        ErrandStep s = Step("load the log", ErrandAction::Walk);
        s.target = At("Car/Car cart/Cart volume");
        s.untilMessage = "Now Get Back To Home";
        chain.push_back(s);
    }
    {
        ErrandStep s = Step("walk back to the car in the jungle", ErrandAction::Walk);
        s.target = CarDoor();
        chain.push_back(s);
    }
    chain.push_back(Step("get into the car in the jungle", ErrandAction::GetInCar));
    {
        ErrandStep s = Step("drive to the temporary parking", ErrandAction::Drive);
        s.target = At("Mission5Sets/Temporary parking");
        s.byRoad = true;
        s.untilMessage = "Go To Red Mark";
        chain.push_back(s);
    }
    chain.push_back(Step("get out at the garage site", ErrandAction::GetOutOfCar));
    {
        ErrandStep s = Step("walk to the red mark", ErrandAction::Walk);
        s.target = At("Mission5Sets/Red mark");
        s.untilShown = "Canvas/Build button";
        chain.push_back(s);
    }
    {
        ErrandStep s = Step("build the garage", ErrandAction::PressRepeatedly);
        s.button = "Build button";
        s.watch = "Canvas/Build button";
        s.untilShown = "Garage/Stage 3";
        s.interval = 1.0f;
        chain.push_back(s);
    }
    {
        ErrandStep s = Step("walk back to the car at the garage", ErrandAction::Walk);
        s.via = {At("Garage", {0, 0, 5.5f})};  // out of its open north side first
        s.lookAgain = true;                    // the garage's walls stand now
        s.target = CarDoor();
        chain.push_back(s);
    }
    chain.push_back(Step("get into the car at the garage", ErrandAction::GetInCar));
    {
        ErrandStep s = Step("park inside the garage", ErrandAction::Drive);
        s.via = {At("Garage", {4, 0, 6}), At("Garage", {0, 0, 6})};
        s.target = At("Garage/Stage 3/Inside", {0, 0, -0.5f});
        chain.push_back(s);
    }
    chain.push_back(Step("get out in the garage", ErrandAction::GetOutOfCar));
    {
        // The motorcycle still stands where it was left, by the showroom.
        ErrandStep s = Step("walk out to the motorcycle", ErrandAction::Walk);
        // Along the car's side, between it and the wall, and out of the open end.
        s.via = {At("Garage", {2.2f, 0, 0}), At("Garage", {2.2f, 0, 4.5f}),
                 At("Garage", {0, 0, 6})};
        s.target = BikeSide();
        s.timeLimit = 90;
        chain.push_back(s);
    }
    chain.push_back(Step("get on the motorcycle again", ErrandAction::GetOnBike));
    {
        ErrandStep s = Step("ride off", ErrandAction::Ride);
        s.target = At("Coast road/P3");
        s.byRoad = true;
        chain.push_back(s);
    }
    return chain;
}

}  // namespace sawari
