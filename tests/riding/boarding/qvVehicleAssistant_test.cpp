/*
 * Checks the car's side of boarding: who gets a seat, how the doors move, when leaving is refused,
 * and what a crash, a rollover or the car's death does to those inside. A typical test spawns a
 * car, puts scripted riders in it, changes the car or steps the world, and reads seat states, car
 * fields and the riders' logs. A seat goes from None to Enter to Occupied and back to None, and
 * what is allowed depends on where in that round it stands. Exit refusals and death run as tables
 * of cases.
 */
#include "riding/boarding/qvVehicleAssistant.h"

#include <cmath>

#include "BoardingFixture.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/WheelCollider.h"

namespace sawari::test {
namespace {

using S = VehicleSeatState;

// Enough damage to kill the car in one call, as the death tests assert directly after it.
Damage Lethal() {
    Damage d;
    d.damageValue = 1000;
    return d;
}

// A seat is claimed from the moment someone starts to enter, not once they sit. B is turned away
// during Enter and again during Occupied, and gets the seat only after A's exit has set it back to
// None.
TEST_F(BoardingTest, OneSeatTwoRidersTheSecondIsRefusedUntilTheFirstHasLeft) {
    SpawnCar();
    ScriptedRider& a = SpawnRider("A", false, {-2, 0, 0});
    ScriptedRider& b = SpawnRider("B", false, {-2, 0, 1});
    qvVehicleEntry* driver = Entry("FrontLeft");
    ASSERT_TRUE(StartEnter(a, driver));
    EXPECT_EQ(SeatState("FrontLeft"), S::Enter);
    EXPECT_FALSE(StartEnter(b, driver)) << "the seat being entered belongs to A";
    // The refused attempt must not have written B into the seat.
    EXPECT_EQ(driver->seatList[0].rider.get(), &a);

    // The seat being entered is not offered; the passenger's is.
    int entryIndex = -1, seatIndex = -1;
    VehicleEntrySeat* offered = nullptr;
    ASSERT_TRUE(VehicleEntryExtension::TryGetEmptyEntrySeat(car->entryList, entryIndex, offered,
                                                            seatIndex, true));
    EXPECT_EQ(entryIndex, 1);
    EXPECT_EQ(offered->seatName, "Passenger");

    world.Simulate(1.0f);
    // Time alone does not finish boarding: the seat turns Occupied with this call, made when the
    // rider's enter animation is over.
    car->EnterActionState(&a);
    EXPECT_EQ(SeatState("FrontLeft"), S::Occupied);
    EXPECT_FALSE(StartEnter(b, driver));
    ASSERT_TRUE(TryGetOut(a));
    EXPECT_EQ(SeatState("FrontLeft"), S::None);
    EXPECT_TRUE(StartEnter(b, driver)) << "free again once A is out";
}

TEST_F(BoardingTest, AReservedSeatIsNeverOfferedAndHoldsTheDoorsOpen) {
    SpawnCar();
    // Reserved by hand, with no rider behind it. With A entering on the other side both seats are
    // taken, yet nobody is counted as on board.
    Entry("FrontRight")->seatList[0].seatState = S::Reserved;
    ScriptedRider& a = SpawnRider("A", false, {-2, 0, 0});
    ASSERT_TRUE(StartEnter(a, Entry("FrontLeft")));
    EXPECT_FALSE(car->HasEmptySeat());
    EXPECT_FALSE(car->IsAllRidersOnBoard());
    ScriptedRider& b = SpawnRider("B", false, {2, 0, 0});
    EXPECT_FALSE(StartEnter(b, Entry("FrontRight")));
}

// Door angle about its hinge, degrees from closed.
float DoorAngle(const qvVehicleEntry& e) {
    // The angle has no sign: it tells how far the door is open but not to which side, so the test
    // below also follows the door's edge.
    return Quat::Angle(e.originDoorRotation, e.doorModel->localRotation());
}

// A door with one seat behind it closes by itself after opening, without waiting for
// EnterActionState(). The test follows it frame by frame and checks the order of states, the
// widest angle, the side it swings to and its resting pose.
TEST_F(BoardingTest, ASingleSeatDoorOpensThenClosesAndRestsWhereItWas) {
    SpawnCar();
    qvVehicleEntry* driver = Entry("FrontLeft");
    Quaternion closed = driver->doorModel->localRotation();
    ScriptedRider& a = SpawnRider("A", false, {-2, 0, 0});
    ASSERT_TRUE(StartEnter(a, driver));
    // Starts with the state right after boarding was accepted, still Closed, and then grows only
    // when the state changes, so the 90 frames come down to three entries.
    std::vector<DoorOperationState> states{driver->doorOperationState};
    float widest = 0, backEdgeOut = 0;
    for (int i = 0; i < 90; ++i) {
        world.Step();
        widest = std::max(widest, DoorAngle(*driver));
        if (states.back() != driver->doorOperationState)
            states.push_back(driver->doorOperationState);
        // The door's back edge swings away from the body (the car's left is -x).
        Vector3 edge = carObject->transform().InverseTransformPoint(
            driver->doorModel->TransformPoint({0, 0, -1.0f}));
        // Measured from x = -0.87 in the car's space, with negative meaning outward. At 65° the
        // edge of a 1 m door is sin 65° = 0.91 m out, giving about -0.91, which passes the -0.8
        // limit; a door swinging inward would never get below 0.
        backEdgeOut = std::min(backEdgeOut, edge.x + 0.87f);
    }
    EXPECT_EQ(states, (std::vector<DoorOperationState>{DoorOperationState::Closed,
                                                       DoorOperationState::Opened,
                                                       DoorOperationState::Closed}));
    EXPECT_NEAR(widest, 65, 2.0f);
    EXPECT_LT(backEdgeOut, -0.8f) << "sin 65° of a 1 m door";
    // Compared with the pose saved before boarding, so small errors left over from the swing would
    // show.
    EXPECT_LT(Quat::Angle(closed, driver->doorModel->localRotation()), 0.01f);
    EXPECT_EQ(SeatState("FrontLeft"), S::Enter) << "the rider is still on its way in";
}

// With two seats behind it, the door does not close on its own as a single-seat door does. It is
// still open after 2 s, and only A reaching the seated state lets it shut.
TEST_F(BoardingTest, ASharedDoorStaysOpenWhileAnySeatIsBeingEntered) {
    SpawnCar();
    qvVehicleEntry* side = Entry("FrontRight");
    // Added to the running car; A then enters this second seat, so the door has to look beyond the
    // first one.
    side->seatList.emplace_back("Rear");  // two seats behind one door
    ScriptedRider& a = SpawnRider("A", false, {2, 0, 0});
    ASSERT_TRUE(StartEnter(a, side, 1));
    world.Simulate(2.0f);
    EXPECT_EQ(side->doorOperationState, DoorOperationState::Opened);
    EXPECT_NEAR(DoorAngle(*side), 65, 1.0f);
    car->EnterActionState(&a);
    world.Simulate(1.0f);
    EXPECT_EQ(side->doorOperationState, DoorOperationState::Closed);
    EXPECT_LT(DoorAngle(*side), 0.01f);
}

// Ignoring is set for the pair of player collider and car hull and has to be undone on leaving, or
// the player could walk through the car afterwards. The on-board flag follows the same round.
TEST_F(BoardingTest, ThePlayersCollidersIgnoreTheCarOnlyWhileInside) {
    SpawnCar();
    ScriptedRider& p = SpawnRider("Player", true, {-2, 0, 0});
    Collider& body = *p.colliders[0];
    Collider& hull = *carObject->GetComponent<Collider>();
    ASSERT_TRUE(GetIn(p, Entry("FrontLeft")));
    EXPECT_TRUE(Physics::GetIgnoreCollision(body, hull));
    EXPECT_TRUE(car->isPlayerOnBoard);
    ASSERT_TRUE(TryGetOut(p));
    EXPECT_FALSE(Physics::GetIgnoreCollision(body, hull));
    EXPECT_FALSE(car->isPlayerOnBoard);
}

// Before anyone boards, the car is out of control, engine off, with brake and handbrake at 1.
// Seating a rider in the driving entry gives control and starts the engine; leaving stops the
// engine again.
TEST_F(BoardingTest, DrivingHandsTheCarOverAndAnEmptyCarIsHeldOnItsBrakes) {
    qvCarAssistant& a = SpawnCar();
    CarController& controller = *a.carController;
    EXPECT_FALSE(controller.canControl);
    EXPECT_FALSE(controller.engineRunning());
    EXPECT_EQ(controller.brakeInput, 1);
    EXPECT_EQ(controller.handbrakeInput, 1);
    ScriptedRider& driver = SpawnRider("Driver", false, {-2, 0, 0});
    ASSERT_TRUE(GetIn(driver, Entry("FrontLeft")));
    EXPECT_TRUE(a.IsOnAction());
    EXPECT_TRUE(controller.canControl);
    EXPECT_TRUE(controller.engineRunning());
    ASSERT_TRUE(TryGetOut(driver));
    EXPECT_FALSE(a.IsOnAction());
    EXPECT_FALSE(controller.engineRunning());
}

// Exit refusals: the car too fast, or nothing under it. The rider stays seated.
struct ExitCase {
    const char* name;
    float speed;  // m/s along the car
    float lift;   // m the car is held above its resting place
    bool allowed;
};

class ExitRefusal : public BoardingTest, public ::testing::WithParamInterface<ExitCase> {};

// The car is put into the case's state with a driver seated, then asked to let the driver out. A
// refusal has to leave everything as it was: the seat Occupied, the same rider in it, and the car
// still in use.
TEST_P(ExitRefusal, OnlyAtOrBelowTheExitSpeedWithGroundBelow) {
    const ExitCase& c = GetParam();
    SpawnCar();
    ScriptedRider& driver = SpawnRider("Driver", false, {-2, 0, 0});
    ASSERT_TRUE(GetIn(driver, Entry("FrontLeft")));
    Rigidbody& body = *car->rb;
    if (c.lift > 0) {
        // Without gravity the lifted car stays at its height during the two steps below.
        body.useGravity = false;
        carObject->transform().SetPosition(carObject->transform().position() +
                                           Vector3(0, c.lift, 0));
    }
    body.SetVelocity({0, 0, c.speed});
    world.Step();
    // Set again because the step in between may have changed it, so the second step also starts at
    // the case's speed.
    body.SetVelocity({0, 0, c.speed});
    world.Step();
    // The cases differ by only a hundredth at the limit, 1.0 allowed and 1.01 refused, so a
    // slightly slower measured speed could turn the answer round.
    car->speed = c.speed;  // what the last physics step measured, without the brakes' share
    EXPECT_EQ(TryGetOut(driver), c.allowed);
    if (!c.allowed) {
        EXPECT_EQ(SeatState("FrontLeft"), S::Occupied);
        EXPECT_EQ(Entry("FrontLeft")->seatList[0].rider.get(), &driver);
        EXPECT_TRUE(car->IsOnAction());
    } else {
        EXPECT_EQ(SeatState("FrontLeft"), S::None);
    }
}

// The last argument names each case in the test output; GoogleTest needs these names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ExitRefusal,
                         ::testing::Values(ExitCase{"Standing", 0, 0, true},
                                           ExitCase{"AtTheExitSpeed", 1.0f, 0, true},
                                           ExitCase{"JustAbove", 1.01f, 0, false},
                                           ExitCase{"Driving", 8, 0, false},
                                           ExitCase{"NoGround", 0, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardingTest, TheSpeedRefusalIsLoggedWithDebugMode) {
    SpawnCar();
    ScriptedRider& driver = SpawnRider("Driver", false, {-2, 0, 0});
    ASSERT_TRUE(GetIn(driver, Entry("FrontLeft")));
    // Written directly, with no step afterwards, because a physics step would measure the speed
    // anew.
    car->speed = 5;
    EXPECT_FALSE(car->ExitEntryCondition());
    EXPECT_TRUE(world.Logged("[Tarn-CarRider]The current speed exeeds the maxGetOffVehicleSpeed"));
}

TEST_F(BoardingTest, GroundIsMeasuredUnderTheCarEveryPhysicsStep) {
    SpawnCar();
    EXPECT_TRUE(car->IsGrounded());
    // The lower bound shows that a distance was really measured and not left at zero; the upper
    // one is the limit that counts as grounded.
    EXPECT_GT(car->groundCaster.distance, 0.05f);
    EXPECT_LE(car->groundCaster.distance, car->minGroundDistance);
    // Gravity off keeps the car at 1.5 m, so the two steps measure that height and not a fall.
    car->rb->useGravity = false;
    carObject->transform().SetPosition({0, 1.5f, 0});
    world.Step(2);
    EXPECT_FALSE(car->IsGrounded()) << "1.5 m up is no ground";
}

// Death with riders inside, per behaviour.
struct DeathCase {
    const char* name;
    qvRiderBehaviourOnVehicleDestroy behaviour;
    const char* riderCall;  // what the seated player is told, "" for nothing
    bool destroyed;
    bool staysSeated;
};

class DeathWithRiders : public BoardingTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DeathWithRiders, TheRidersFateAndTheCarsEnd) {
    const DeathCase& c = GetParam();
    SpawnCar();
    car->destroySelf = true;
    car->riderBehaviourOnVehicleDestroy = c.behaviour;
    ScriptedRider& p = SpawnRider("Player", true, {-2, 0, 0});
    ASSERT_TRUE(GetIn(p, Entry("FrontLeft")));
    // A Ref becomes empty when its object is destroyed, which lets the end of the test ask whether
    // the car is still there.
    Ref<GameObject> carRef = carObject;
    // Fetched before the damage, because the controller that holds the wheel list is gone
    // afterwards.
    Ref<WheelCollider> wheel = car->carController->wheelColliders[0];

    car->TakeDamage(Lethal());
    EXPECT_TRUE(car->isDead());
    EXPECT_FALSE(car->carController) << "the car package's controller goes with the car's life";
    EXPECT_FALSE(wheel->enabled());
    EXPECT_EQ(car->rb->constraints, RigidbodyConstraints::None);
    // Tests the first character: for "" that is the terminating zero, so the case with no expected
    // call skips the check.
    if (*c.riderCall) {
        EXPECT_TRUE(p.Called(c.riderCall));
    }
    // Compares two truth values, so a seat freed when it should be kept fails as well as the
    // reverse.
    EXPECT_EQ(SeatState("FrontLeft") == S::Occupied, c.staysSeated);
    // Counted after the first death, so that the second blow must add nothing to the log: no
    // second ragdoll, exit or lock.
    size_t calls = p.calls.size();
    car->TakeDamage(Lethal());  // dead already: nothing more happens
    EXPECT_EQ(p.calls.size(), calls);

    // The two waits close in on destroyDelay: the car is still there after 2.9 s and, if it is to
    // go, gone by 3.2 s.
    world.Simulate(2.9f);
    EXPECT_TRUE(carRef) << "not before destroyDelay";
    world.Simulate(0.3f);
    EXPECT_EQ(static_cast<bool>(carRef), !c.destroyed);
}

// With None the player stays in the seat with input locked, and the car is still removed after the
// delay. DontDestroy keeps car and rider although destroySelf is true in all four cases.
INSTANTIATE_TEST_SUITE_P(
    Behaviours, DeathWithRiders,
    ::testing::Values(
        DeathCase{"None", qvRiderBehaviourOnVehicleDestroy::None, "LockAllInput", true, true},
        DeathCase{"Ragdoll", qvRiderBehaviourOnVehicleDestroy::DestroyAndRagdollExit,
                  "ExitByRagdoll limp", true, false},
        DeathCase{"Instant", qvRiderBehaviourOnVehicleDestroy::DestroyAndInstantExit,
                  "ExitEntry instant", true, false},
        DeathCase{"DontDestroy", qvRiderBehaviourOnVehicleDestroy::DontDestroy, "", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardingTest, ARagdollExitIsThrownOutOfItsDoorAlongTheGround) {
    SpawnCar();
    car->destroySelf = true;
    car->riderBehaviourOnVehicleDestroy = qvRiderBehaviourOnVehicleDestroy::DestroyAndRagdollExit;
    ScriptedRider& p = SpawnRider("Player", true, {-2, 0, 0});
    p.exitRagdollForce = 12;
    ASSERT_TRUE(GetIn(p, Entry("FrontLeft")));
    car->TakeDamage(Lethal());
    // Seat at x = -0.38, its exit point at x = -1.4, both 0.1 m behind the middle.
    Vector3 expected = carObject->transform().TransformDirection({-1, 0, 0});
    // From the seat to the exit point is -1.4 - (-0.38) = -1.02 m in x and nothing in z, so the
    // throw is straight to the car's left. Height is dropped and the length brought back to 1, as
    // the car may sit slightly tilted on its springs.
    expected.y = 0;
    expected = Vec3::Normalize(expected);
    EXPECT_NEAR(Vec3::Distance(p.ragdollDirection, expected), 0, 0.02f);
    // The force comes from the rider's own exitRagdollForce, not from the blow of 1000 that killed
    // the car.
    EXPECT_FLOAT_EQ(p.ragdollForce, 12);
    EXPECT_TRUE(p.forceExitDamage.activeRagdoll);
    // The damage handed to the rider names the car as its sender.
    EXPECT_EQ(p.forceExitDamage.sender.get(), carObject);
}

TEST_F(BoardingTest, ADeadCarMayBeLeftWithoutGround) {
    SpawnCar();
    ScriptedRider& p = SpawnRider("Driver", false, {-2, 0, 0});
    ASSERT_TRUE(GetIn(p, Entry("FrontLeft")));
    // Gravity off holds the car at 3 m, so the death is the only thing that changes between the
    // refusal and the permission.
    car->rb->useGravity = false;
    carObject->transform().SetPosition({0, 3, 0});
    world.Step(2);
    EXPECT_FALSE(car->ExitEntryCondition());
    car->TakeDamage(Lethal());
    EXPECT_TRUE(car->ExitEntryCondition());
}

// No vehicle camera is spawned here. Its absence costs a log entry and must not stop the boarding
// or the handing over of control.
TEST_F(BoardingTest, WithoutAVehicleCameraThePlayerStillDrivesAndTheLogSaysSo) {
    SpawnCar();
    ScriptedRider& p = SpawnRider("Player", true, {-2, 0, 0});
    ASSERT_TRUE(GetIn(p, Entry("FrontLeft")));
    EXPECT_TRUE(world.Logged("VehicleCamera has not been found!"));
    EXPECT_TRUE(car->IsOnAction());
    EXPECT_TRUE(car->carController->canControl);
}

TEST_F(BoardingTest, TheVehicleCameraTakesOverFromTheCharactersAndGivesItBack) {
    GameObject& camObject = SpawnVehicleCamera();
    SpawnCar();
    ScriptedRider& p = SpawnRider("Player", true, {-2, 0, 0});
    GameObject& thirdPerson = world.Create("ThirdPersonCamera");
    // Set before boarding, because the car asks the rider for this object and switches it off
    // while its own camera is in use.
    p.thirdPersonCamera = &thirdPerson;
    ASSERT_TRUE(GetIn(p, Entry("FrontLeft")));
    auto* vc = camObject.GetComponent<qvVehicleCamera>();
    EXPECT_TRUE(camObject.activeSelf());
    EXPECT_EQ(vc->mainTarget.get(), &carObject->transform());
    EXPECT_EQ(vc->cameraMode, car->defaultCameraMode);
    EXPECT_FALSE(thirdPerson.activeSelf());
    EXPECT_TRUE(p.Called("InitThirdPersonCamera"));
    // The rider is handed the vehicle's camera as its character camera, and after getting out
    // holds null again.
    EXPECT_EQ(p.characterCamera, vc->localCamera.get());
    ASSERT_TRUE(TryGetOut(p));
    EXPECT_FALSE(camObject.activeSelf());
    EXPECT_FALSE(vc->mainTarget);
    EXPECT_TRUE(thirdPerson.activeSelf());
    EXPECT_EQ(p.characterCamera, nullptr);
    EXPECT_TRUE(p.Called("ResetHeadTrackCamera"));
}

TEST_F(BoardingTest, AnExtraVehicleCameraIsRemoved) {
    SpawnVehicleCamera();
    SpawnVehicleCamera();
    SpawnCar();
    ASSERT_TRUE(car->FindVehicleCamera());
    // Gives the removal a frame to take effect before the cameras are counted.
    world.Step();
    EXPECT_EQ(world.scene().FindObjectsOfType<qvVehicleCamera>(true).size(), 1u);
}

// The wall's near face is at z = 39.5, and at 32 m/s the car covers 64 m in the 2 s, so it arrives
// a little after one second. It is driven on against the wall for the rest of the time, which is
// why a single crash is worth checking.
TEST_F(BoardingTest, AFrontalCrashAtSpeedThrowsTheDriverOutOnce) {
    SpawnCar();
    GameObject& wall = world.Create("Wall");
    wall.transform().SetPosition({0, 1, 40});
    wall.AddComponent<BoxCollider>().SetSize({10, 2, 1});
    ScriptedRider& p = SpawnRider("Driver", false, {-2, 0, 0});
    ASSERT_TRUE(GetIn(p, Entry("FrontLeft")));
    int crashes = 0;
    // Counts only events that name this driver's object.
    car->OnCrash.AddListener([&](GameObject* g) { crashes += g == &p.gameObject() ? 1 : 0; });
    // The speed is set again on every step, so drag and brakes cannot bring the car below crash
    // speed before it arrives.
    world.Simulate(2.0f, [&] { car->rb->SetVelocity({0, 0, 32}); });
    EXPECT_EQ(crashes, 1);
    EXPECT_TRUE(p.Called("ExitByRagdoll limp"));
    EXPECT_GE(car->crashVelocity.current, 30);
    // 30° above the car's forward.
    EXPECT_NEAR(p.ragdollDirection.y, std::sin(30 * Mathf::Deg2Rad), 0.02f);
    EXPECT_EQ(SeatState("FrontLeft"), S::None);
}

}  // namespace
}  // namespace sawari::test

namespace sawari::test {
namespace {

// Drives through the input axis and not by setting the gear, so what the driver hears comes from
// the controller's own shifting.
TEST_F(BoardingTest, TheDriverHearsOfGearChangesAndOfReversing) {
    SpawnCar();
    ScriptedRider& d = SpawnRider("Driver", false, {-2, 0, 6});
    ASSERT_TRUE(GetIn(d, Entry("FrontLeft")));
    // Seated in the driving entry the car takes the keys: away in first and up the box.
    world.input().SetAxis("Vertical", 1);
    world.Simulate(6.0f);
    EXPECT_TRUE(d.Called("GearUp"));
    EXPECT_FALSE(d.Called("Backward"));
    // Brake to a stop and hold the pedal down: reverse.
    world.input().SetAxis("Vertical", -1);
    // Longer than the drive away, because the same pedal first has to bring the car to a stop
    // before reverse can engage.
    world.Simulate(12.0f);
    EXPECT_LT(car->carController->currentGear(), 0);
    EXPECT_TRUE(d.Called("Backward")) << "a passenger-driver hears of the change of direction";
    world.input().SetAxis("Vertical", 0);
}

// The limit is the sign of the up vector's height: at 89° it is cos 89° = 0.017 and the car counts
// as upright, at 91° it is -0.017 and the car is overturned.
TEST_F(BoardingTest, ADrivenCarOnItsRoofThrowsItsRidersUpButOnItsSideItDoesNot) {
    SpawnCar();
    ScriptedRider& d = SpawnRider("Driver", false, {-2, 0, 6});
    ASSERT_TRUE(GetIn(d, Entry("FrontLeft")));
    car->rb->useGravity = false;
    // Kinematic and without gravity, the car keeps the exact angle through the steps and does not
    // roll on over the limit.
    car->rb->isKinematic = true;
    carObject->transform().SetPositionAndRotation({0, 3, 0}, Quat::Euler(0, 0, 89));
    world.Step(2);
    EXPECT_FALSE(car->IsOverturned()) << "up vector just above the horizon";
    EXPECT_FALSE(d.Called("ExitByRagdoll limp"));
    carObject->transform().SetPositionAndRotation({0, 3, 0}, Quat::Euler(0, 0, 91));
    world.Step(2);
    EXPECT_TRUE(car->IsOverturned());
    EXPECT_TRUE(d.Called("ExitByRagdoll limp"));
    // The throw goes along the world's up; the car's own up vector lies almost flat at 91° and
    // would fail here.
    EXPECT_NEAR(Vec3::Distance(d.ragdollDirection, Vec3::up), 0, 1e-5f);
    EXPECT_EQ(SeatState("FrontLeft"), S::None);
}

TEST_F(BoardingTest, TheWaterProbeFindsWaterOnlyWhenSwitchedOn) {
    SpawnCar();
    GameObject& water = world.Create("Water");
    water.SetLayer(GameLayer::Water);
    water.transform().SetPosition({0, -0.25f, 0});
    // The box is 0.5 m high and centred at y = -0.25, so its top lies level with the ground at y =
    // 0.
    water.AddComponent<BoxCollider>().SetSize({20, 0.5f, 20});
    car->SetWaterSurfaceLevel(0.5f);  // the car stands 0.5 m under the surface
    car->UpdateWaterDepthDetection();
    // The surface is already set above the car, so only the switched-off probe keeps this false.
    EXPECT_FALSE(car->InWater()) << "off from creation";
    car->waterCaster.useCast = true;
    car->waterThreshold = 1;
    world.Step();
    car->UpdateWaterDepthDetection();
    EXPECT_TRUE(car->InWater());
    // The probe's centre travels 0.4 m before touching; its radius counts back in.
    EXPECT_NEAR(car->waterDistance, 0.5f, 0.02f);
    // The probe is still on and the water box has not moved; the lower surface level alone ends
    // the state.
    car->SetWaterSurfaceLevel(-0.2f);  // surface below the car
    car->UpdateWaterDepthDetection();
    EXPECT_FALSE(car->InWater());
}

}  // namespace
}  // namespace sawari::test

namespace sawari::test {
namespace {

// The plain base class has no car to drive, so it reports itself unavailable and refuses both
// entering and leaving, even for an entry in its own list. The refused seat has to stay None.
TEST_F(BoardingTest, TheBaseAssistantWithoutACarPackageRefusesEveryone) {
    GameObject& cart = world.Create("Handcart");
    cart.AddComponent<Rigidbody>();
    auto& plain = cart.AddComponent<qvVehicleAssistant>();
    auto entry = std::make_unique<qvVehicleEntry>();
    entry->seatList.emplace_back("Seat");
    // Taken before the list becomes the owner; moving the unique_ptr does not move the entry, so
    // the pointer stays good.
    qvVehicleEntry* e = entry.get();
    plain.entryList.push_back(std::move(entry));
    world.Step();
    ScriptedRider& r = SpawnRider("Rider", false, {5, 0, 5});
    EXPECT_FALSE(plain.IsAvailable());
    EXPECT_FALSE(plain.EnterEntry(e, &r));
    EXPECT_FALSE(plain.ExitEntry(e, &r, 0));
    EXPECT_EQ(e->seatList[0].seatState, VehicleSeatState::None);
    // Nor does the car take an entry that is not its own.
    SpawnCar();
    // The seat is free and the car takes riders, so the refusal is down to the entry belonging to
    // the handcart's list.
    EXPECT_FALSE(car->EnterEntry(e, &r));
}

}  // namespace
}  // namespace sawari::test
