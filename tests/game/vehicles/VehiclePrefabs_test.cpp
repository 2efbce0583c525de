// Each vehicle and the character is a prefab file: its figures are the file's, a scene may
// override them, and a file that cannot make it is refused with its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/app/App.h"
#include "game/characters/CharacterTemplate.h"
#include "game/characters/HumanoidTemplate.h"
#include "game/content/GameContent.h"
#include "game/content/SharedPrefabs.h"
#include "game/vehicles/BoatTemplate.h"
#include "game/vehicles/CarTemplate.h"
#include "game/vehicles/CartTemplate.h"
#include "game/vehicles/LampGlow.h"
#include "game/vehicles/MotorcycleTemplate.h"
#include "game/world/Layers.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetCache.h"
#include "platform/audio/AudioSource.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/car/CarLights.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "riding/boarding/qvCarAssistant.h"
#include "riding/boarding/qvVehicleRider.h"
#include "riding/boarding/qvVehicleRiderShooter.h"
#include "riding/effects/qvBoostPlayer.h"
#include "riding/effects/qvParticlePlayer.h"
#include "riding/motorcycle/qvJumpForce.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleWheel.h"
#include "riding/rider/qvMotorcycleRiderBasic.h"
#include "riding/rider/qvMotorcycleRiderShooter.h"
#include "support/Expect.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "watercraft/BoatController.h"

namespace sawari::test {
namespace {

namespace fs = std::filesystem;

// Gives the whole file as text. A file that cannot be opened gives an empty string, which
// ShippedWith then reports as text it could not find.
std::string ShippedPrefab(const char* path = kMotorcyclePrefab) {
    std::ifstream in(fs::path(AssetCache::FindAssetsFolder()) / path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped prefab text with the first `from` replaced by `to`.
std::string ShippedWith(const std::string& from, const std::string& to,
                        const char* path = kMotorcyclePrefab) {
    std::string text = ShippedPrefab(path);
    // Only the first match is replaced. Both wheels have a spring of 10196.667, so changing that
    // text alters FrontWheel, the earlier one in the file, and leaves RearWheel as shipped.
    const size_t at = text.find(from);
    // ASSERT cannot be used in a function that returns a value, so a missing text is recorded as a
    // failure here and the prefab comes back unchanged. A failure here means the shipped file's
    // wording has moved away from the test's.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// An assets folder of links to the real one, but for its own vehicle prefab at `path`.
class AssetsWithVehicle {
public:
    // Everything except prefabs is linked at the top level. The prefabs folder is a real one,
    // holding just the files written below, so a test can change one of them without touching the
    // shipped assets.
    explicit AssetsWithVehicle(const std::string& prefab, const char* path = kMotorcyclePrefab) {
        const fs::path real = AssetCache::FindAssetsFolder();
        root_ = temp_.path() / "assets";
        fs::create_directories(root_ / "prefabs" / "vehicles");
        for (const fs::directory_entry& e : fs::directory_iterator(real)) {
            if (e.path().filename() != "prefabs") {
                fs::create_directory_symlink(e.path(), root_ / e.path().filename());
            }
        }
        for (const char* shipped : {kMotorcyclePrefab, kCarPrefab, kBoatPrefab, kCartPrefab,
                                    kCharacterPrefab, kArmedCharacterPrefab, kFollowCameraPrefab}) {
            // The shipped paths need not share a folder, so each file's own is made first; a
            // folder that is already there is no error.
            fs::create_directories((root_ / shipped).parent_path());
            // The comparison is by text, not by pointer, so a caller's path matches even if it is
            // a different array with the same characters. A path outside the list above matches
            // nothing, and the given prefab is then not written at all.
            std::ofstream(root_ / shipped)
                << (shipped == std::string(path) ? prefab : ShippedPrefab(shipped));
        }
    }
    std::string root() const { return root_.string(); }
    // The folder that contains assets. Tests keep their scene and settings files here, and point
    // SAWARI_SOURCE_DIR at it so that the game finds the altered assets.
    const TempDir& temp() const { return temp_; }

private:
    TempDir temp_;
    fs::path root_;
};

// Nothing is checked on the way: the child must exist under that path and carry a
// qvMotorcycleWheel, or this dereferences null.
const qvMotorcycleWheel& Wheel(GameObject& bike, const char* name) {
    return *bike.transform().Find(name)->gameObject().GetComponent<qvMotorcycleWheel>();
}

// The figures are compared with numbers written out here, not with the file's text, so an edit to
// the shipped prefab has to be matched by an edit to this test.
TEST(MotorcyclePrefab, TheShippedFileMakesTheMachineWithItsRealFigures) {
    TestWorld world;
    GameObject& bike = world.scene().Instantiate(MotorcycleTemplate(MakeMotorcycleGrounds().data));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log. The same pattern is used in the tests below.
    EXPECT_TRUE(world.log().empty()) << world.log().front();
    const auto& vc = *bike.GetComponent<qvMotorcycle>();
    EXPECT_FLOAT_EQ(bike.GetComponent<Rigidbody>()->mass, 230);
    // The file holds 191.666672 and the figure here is rounded to two places, hence a tolerance of
    // 0.01 instead of a float comparison.
    EXPECT_NEAR(vc.maxMotorTorque, 191.67f, 0.01f);
    EXPECT_NEAR(vc.maxBrakeTorque, 383.33f, 0.01f);
    EXPECT_NEAR(vc.downForce, 1.15f, 1e-4f);
    ASSERT_EQ(vc.wheelList.size(), 2u);
    // Compared by address: the file's references must resolve to this instance's own wheels, the
    // front at 0 and the rear at 1.
    EXPECT_EQ(vc.wheelList[0].get(), &Wheel(bike, "FrontWheel"));
    EXPECT_EQ(vc.wheelList[1].get(), &Wheel(bike, "RearWheel"));
    EXPECT_TRUE(vc.bodyTransform && vc.centerOfMass && vc.steeringWheel);
    EXPECT_TRUE(vc.ikLeftHand && vc.ikRightHand && vc.ikLeftFoot && vc.ikRightFoot);
    EXPECT_FLOAT_EQ(Wheel(bike, "FrontWheel").maxSidewaysStiffness, 0.75f);
    // The rear wheel alone is checked for an axle and a shock absorber; these are references to
    // other parts of the machine, so a null one means the reference was not resolved.
    EXPECT_TRUE(Wheel(bike, "RearWheel").rearAxle && Wheel(bike, "RearWheel").rearShockAbsorber);
    const WheelCollider& rear =
        *bike.transform().Find("RearWheel")->gameObject().GetComponent<WheelCollider>();
    EXPECT_NEAR(rear.suspensionSpring.spring, 10196.67f, 0.01f);
    EXPECT_NEAR(rear.suspensionSpring.damper, 1295.67f, 0.01f);
    // The effects are the file's; code binds their players to the machine and gives the sounds.
    const auto* chain = bike.transform()
                            .Find("Body/BoostExplosions")
                            ->gameObject()
                            .GetComponent<qvBoostExplostionPlayer>();
    // Fatal, because the chain is dereferenced on the next line; the size check after it likewise
    // makes sure the loop has its three players to look at.
    ASSERT_TRUE(chain);
    ASSERT_EQ(chain->boostExplosionPlayers.size(), 3u);
    for (const auto& bang : chain->boostExplosionPlayers) {
        ASSERT_TRUE(bang);
        EXPECT_EQ(bang->GetComponent<ParticleSystem>()->emission.bursts.size(), 1u);
        // The burst comes from the file and the sound from code, so the two checks together show
        // that both halves of the set-up reached each player.
        EXPECT_EQ(bang->audioClipList.size(), 1u);
    }
    const auto& jump = *bike.GetComponent<qvJumpForce>();
    // The two jump effects are built along with the machine but switched off, and their particle
    // players must be found on them even while they are inactive.
    for (const Ref<GameObject>& vfx : {jump.onGroundVfx, jump.onAirVfx}) {
        ASSERT_TRUE(vfx);
        EXPECT_FALSE(vfx->activeSelf());
        EXPECT_TRUE(vfx->GetComponent<qvParticlePlayer>());
    }
}

// A scene file sets the machine's figures through its instance's overrides.
TEST(MotorcyclePrefab, ASceneOverridesTheMachinesFigures) {
    GameContent content;
    TestWorld world;
    // An override's key is a path from the instance's root, with "" for the root itself. Below it
    // come the component and the field, where a dot reaches into a nested value: "maxSpeed.max"
    // sets max and leaves the rest of maxSpeed alone.
    SceneLoadResult r = content.loader.LoadText(world.scene(), R"({"objects": [
        {"name": "Bike", "template": "Motorcycle", "overrides": {
          "": {"qvMotorcycle": {"maxMotorTorque": 250, "maxSpeed.max": 45},
               "Rigidbody": {"mass": 300}},
          "FrontWheel": {"WheelCollider": {"suspensionSpring.spring": 13300},
                         "qvMotorcycleWheel": {"maxSidewaysStiffness": 0.9}}}}]})",
                                                "scenes/bike.json");
    // A failed load may leave no "Bike" in the scene, and Find's result is dereferenced next, so
    // the test stops here with the loader's report.
    ASSERT_TRUE(r.ok()) << r.Report();
    GameObject& bike = *world.scene().Find("Bike");
    EXPECT_FLOAT_EQ(bike.GetComponent<qvMotorcycle>()->maxMotorTorque, 250);
    EXPECT_FLOAT_EQ(bike.GetComponent<qvMotorcycle>()->maxSpeed.max, 45);
    EXPECT_FLOAT_EQ(bike.GetComponent<Rigidbody>()->mass, 300);
    EXPECT_FLOAT_EQ(bike.transform()
                        .Find("FrontWheel")
                        ->gameObject()
                        .GetComponent<WheelCollider>()
                        ->suspensionSpring.spring,
                    13300);
    EXPECT_FLOAT_EQ(Wheel(bike, "FrontWheel").maxSidewaysStiffness, 0.9f);
    // Code still finished the rig.
    EXPECT_TRUE(bike.GetComponent<qvMotorcycle>()->ikLeftHand);
}

// Each case changes one place in a shipped prefab and expects the loader to name the file, the
// object's path inside it, the field and the reason. Objects are named as the prefab names them,
// so a FollowCamera template reports "PlayerCamera" and an ArmedPlayer reports "Player".
TEST(MotorcyclePrefab, AFileThatCannotMakeTheMachineIsRefusedWithItsPlace) {
    // Two pairs of cases are easily confused. A torque of 3.4e39 does not fit in a float at all,
    // whereas a down force of 3.4e38 does fit and is stopped by the field's own range of 0..1000.
    // A reference in a list is reported with a dot, as in "wheelList.1", but a field of a list's
    // entry with brackets, as in "bursts[0].count".
    const struct {
        const char* what;
        std::string text;
        // The path of the object inside the prefab, starting at its root. It is empty, like the
        // field, for the truncated text: JSON that does not parse has no object to point at.
        const char* object;
        const char* field;
        const char* says;
        // The motorcycle is the default here and in name, so its cases leave both off. A case for
        // another prefab must give both, since path picks the file to alter and name picks the
        // template that reads it.
        const char* path = kMotorcyclePrefab;
        const char* name = "Motorcycle";  // the template
    } cases[] = {
        {"a torque in words",
         ShippedWith("\"maxMotorTorque\": 191.666672", "\"maxMotorTorque\": \"lots\""),
         "Motorcycle", "qvMotorcycle.maxMotorTorque", "expected a number"},
        {"a torque beyond a float",
         ShippedWith("\"maxMotorTorque\": 191.666672", "\"maxMotorTorque\": 3.4e39"), "Motorcycle",
         "qvMotorcycle.maxMotorTorque", "out of range"},
        {"a down force at a float's edge",
         ShippedWith("\"downForce\": 1.14999998", "\"downForce\": 3.4e38"), "Motorcycle",
         "qvMotorcycle.downForce", "out of range 0..1000"},
        {"a spring of 1e12",
         ShippedWith("\"suspensionSpring.spring\": 10196.667", "\"suspensionSpring.spring\": 1e12"),
         "Motorcycle/FrontWheel", "WheelCollider.suspensionSpring.spring", "out of range"},
        {"a weightless body", ShippedWith("\"mass\": 230", "\"mass\": 0"), "Motorcycle",
         "Rigidbody.mass", "out of range"},
        {"a misspelt figure", ShippedWith("\"maxMotorTorque\"", "\"maxMotorTorgue\""), "Motorcycle",
         "qvMotorcycle.maxMotorTorgue", "unknown field"},
        {"a wheel reference to nothing",
         ShippedWith("Motorcycle/RearWheel\"", "Motorcycle/Wheel\""), "Motorcycle",
         "qvMotorcycle.wheelList.1", "no object"},
        {"truncated", ShippedPrefab().substr(0, 200), "", "", "bad JSON"},
        // The effects' particle bursts are lists of entries, each entry's fields checked too.
        {"a boost burst of a million",
         ShippedWith("\"emission.bursts\": [{\"count\": 24}]",
                     "\"emission.bursts\": [{\"count\": 1000000}]"),
         "Motorcycle/Body/BoostShot", "ParticleSystem.emission.bursts[0].count",
         "out of range 0..100000"},
        {"a boost burst in words", ShippedWith("[{\"count\": 24}]", "[{\"count\": \"lots\"}]"),
         "Motorcycle/Body/BoostShot", "ParticleSystem.emission.bursts[0].count",
         "expected a number"},
        {"a misspelt burst field", ShippedWith("[{\"count\": 16}]", "[{\"cuont\": 16}]"),
         "Motorcycle/Body/BoostExplosions/Explosion0", "ParticleSystem.emission.bursts[0].cuont",
         "unknown field"},
        {"a burst more than certain",
         ShippedWith("[{\"count\": 16}]", "[{\"count\": 16}, {\"probability\": 2}]"),
         "Motorcycle/Body/BoostExplosions/Explosion0",
         "ParticleSystem.emission.bursts[1].probability", "out of range 0..1"},
        {"a burst that is a bare number", ShippedWith("[{\"count\": 30}]", "[30]"),
         "Motorcycle/JumpGroundGust", "ParticleSystem.emission.bursts[0]",
         "expected an object of fields"},
        {"bursts that are not a list", ShippedWith("[{\"count\": 30}]", "{\"count\": 30}"),
         "Motorcycle/JumpGroundGust", "ParticleSystem.emission.bursts",
         "expected a list of objects"},
        {"a car without brakes that matter",
         ShippedWith("\"canControl\": false", "\"canControl\": false, \"brakeTorque\": -1",
                     kCarPrefab),
         "Car", "CarController.brakeTorque", "out of range", kCarPrefab, "Car"},
        {"a car tyre of 1e39",
         ShippedWith("\"forwardFriction.stiffness\": 1.4", "\"forwardFriction.stiffness\": 1e39",
                     kCarPrefab),
         "Car/FrontLeftCollider", "WheelCollider.forwardFriction.stiffness", "out of range",
         kCarPrefab, "Car"},
        {"a car light that is not one",
         ShippedWith("\"headLights.1\": {\"ref\": \"Car/HeadLightRight\"}",
                     "\"headLights.1\": {\"ref\": \"Car/Cabin\"}", kCarPrefab),
         "Car", "CarLights.headLights.1", "has no Light", kCarPrefab, "Car"},
        {"a car squealing five times over",
         ShippedWith("{\"component\": \"CarTyreEffects\"}",
                     "{\"component\": \"CarTyreEffects\", \"skidVolume\": 5}", kCarPrefab),
         "Car", "CarTyreEffects.skidVolume", "out of range 0..1", kCarPrefab, "Car"},
        {"a door that swings all the way round",
         ShippedWith("{\"component\": \"CarBoardingRig\"}",
                     "{\"component\": \"CarBoardingRig\", \"doorOpenAngle\": 400}", kCarPrefab),
         "Car", "CarBoardingRig.doorOpenAngle", "out of range 0..180", kCarPrefab, "Car"},
        {"a seat path through the next street",
         ShippedWith("{\"component\": \"CarBoardingRig\"}",
                     "{\"component\": \"CarBoardingRig\", \"seatPath\": [{\"point\": [1, 0, "
                     "0]}, {\"point\": [0.4, 0.4, 50]}]}",
                     kCarPrefab),
         "Car", "CarBoardingRig.seatPath[1].point", "out of range -20..20", kCarPrefab, "Car"},
        {"a boat sampled a million times", ShippedWith("\"ax\": 2", "\"ax\": 1000000", kBoatPrefab),
         "Boat", "BoatController.ax", "out of range 2..64", kBoatPrefab, "Boat"},
        {"a boat of 1e39 N",
         ShippedWith("\"m_accelerationFactor\": 1700", "\"m_accelerationFactor\": 1e39",
                     kBoatPrefab),
         "Boat", "BoatController.m_accelerationFactor", "out of range", kBoatPrefab, "Boat"},
        {"a weightless cart", ShippedWith("\"mass\": 160", "\"mass\": -160", kCartPrefab), "Cart",
         "Rigidbody.mass", "out of range", kCartPrefab, "Cart"},
        {"a rider 100 m tall",
         ShippedWith("\"riderHeight\": 1.2", "\"riderHeight\": 100", kCharacterPrefab), "Player",
         "qvMotorcycleRiderBasic.riderHeight", "out of range 0.1..5", kCharacterPrefab, "Player"},
        {"a follow camera 2 km behind",
         ShippedWith("\"Default.distance\": 3", "\"Default.distance\": 2000", kFollowCameraPrefab),
         "PlayerCamera", "qvThirdPersonCamera.Default.distance", "out of range 0..1000",
         kFollowCameraPrefab, "FollowCamera"},
        {"a riding framing misspelt",
         ShippedWith("\"Riding.followDelay\"", "\"Riding.folowDelay\"", kFollowCameraPrefab),
         "PlayerCamera", "qvThirdPersonCamera.Riding.folowDelay", "unknown field",
         kFollowCameraPrefab, "FollowCamera"},
        {"an armed player's unknown rider",
         ShippedWith("qvVehicleRiderShooter", "qvCarRiderShooter", kArmedCharacterPrefab), "Player",
         "qvCarRiderShooter", "unknown component", kArmedCharacterPrefab, "ArmedPlayer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AssetsWithVehicle assets(c.text, c.path);
        // Built anew for each case, on that case's folder, so no template read from an earlier
        // case's files can be reused.
        GameContent content(assets.root());
        TestWorld world;
        // The scene itself is sound and its object is called "It". The report must still name the
        // prefab's file and object, not scenes/it.json or "It", because that is where the mistake
        // has to be mended.
        SceneLoadResult r = content.loader.LoadText(
            world.scene(),
            std::string(R"({"objects": [{"name": "It", "template": ")") + c.name + "\"}]}",
            "scenes/it.json");
        ASSERT_FALSE(r.ok());
        // Only the first problem is compared; the whole report is printed if it does not match.
        const SceneProblem& p = r.problems.front();
        EXPECT_EQ(p.file, c.path) << r.Report();
        EXPECT_EQ(p.object, c.object) << r.Report();
        EXPECT_EQ(p.field, c.field) << r.Report();
        EXPECT_NE(p.message.find(c.says), std::string::npos) << r.Report();
    }
}

// Beyond the figures, this checks that the references between the car's parts are filled in:
// wheels, wheel models, body mesh, engine sound and lamps.
TEST(CarPrefab, TheShippedFileMakesTheCar) {
    TestWorld world;
    GameObject& car = world.scene().Instantiate(CarTemplate());
    EXPECT_TRUE(world.log().empty()) << world.log().front();
    EXPECT_EQ(car.tag(), "Car");
    EXPECT_FLOAT_EQ(car.GetComponent<Rigidbody>()->mass, 1150);
    ExpectVec(car.GetComponent<Rigidbody>()->centerOfMass(), {0, 0.45f, 0});
    const auto& controller = *car.GetComponent<CarController>();
    // The shipped car starts without a driver's control, as the file's "canControl": false says.
    EXPECT_FALSE(controller.canControl);
    for (const auto& wheel : controller.wheelColliders) {
        ASSERT_TRUE(wheel);
        EXPECT_FLOAT_EQ(wheel->suspensionSpring.spring, 40000);
        EXPECT_FLOAT_EQ(wheel->radius, 0.31f);
    }
    for (const auto& model : controller.wheelModels) EXPECT_TRUE(model);
    // Both the reference and the mesh behind it are tested, in that order, as the next line goes
    // through the two of them.
    ASSERT_TRUE(controller.bodyMesh && controller.bodyMesh->mesh);
    // A plain box with four vertices on each of its six faces has 24, so a greater count means
    // there are points between the corners that a dent can move.
    EXPECT_GT(controller.bodyMesh->mesh->vertices().size(), 24u) << "a dent-able grid, not a box";
    EXPECT_TRUE(controller.engineSound && controller.engineSound->clip);
    const auto& lights = *car.GetComponent<CarLights>();
    EXPECT_EQ(lights.headLights.size(), 2u);
    EXPECT_EQ(lights.brakeLights.size(), 2u);
}

// The boarding rig is placed by the file's figures, the left side mirroring the right.
TEST(CarPrefab, TheBoardingRigTakesItsFiguresFromTheFile) {
    // The shipped file names CarBoardingRig with no figures of its own. That bare entry is swapped
    // for one with every figure set, so the values checked below can only have come from the
    // altered file.
    AssetsWithVehicle assets(
        ShippedWith("{\"component\": \"CarBoardingRig\"}",
                    R"({"component": "CarBoardingRig", "doorOpenAngle": 80, "doorSeconds": 0.8,
                        "seat": [0.4, 0.7, -0.2], "towPoint": [0, 0.5, -2.3],
                        "seatPath": [{"point": [1.3, 0, 0]}, {"point": [0.4, 0.7, -0.2]}]})",
                    kCarPrefab),
        kCarPrefab);
    GameContent content(assets.root());
    TestWorld world;
    SceneLoadResult r = content.loader.LoadText(
        world.scene(), R"({"objects": [{"name": "Car", "template": "Car"}]})", "scenes/car.json");
    ASSERT_TRUE(r.ok()) << r.Report();
    GameObject& car = *world.scene().Find("Car");
    const auto& assistant = *car.GetComponent<qvCarAssistant>();
    ASSERT_EQ(assistant.entryList.size(), 2u);
    for (const auto& entry : assistant.entryList) {
        SCOPED_TRACE(entry->entryName);
        // The curve runs from time to angle: after the file's 0.8 doorSeconds the door must stand
        // at the full 80 degrees.
        EXPECT_FLOAT_EQ(entry->doorOpenCurve.Evaluate(0.8f), 80);
        ASSERT_EQ(entry->seatList.size(), 1u);
        const VehicleEntrySeat& seat = entry->seatList[0];
        // The file's figures describe the right side, where x is positive. The left entry has x
        // negated and y and z as they are, so the seat at 0.4, 0.7, -0.2 is expected at -0.4, 0.7,
        // -0.2 for FrontLeft.
        const float side = entry->entryName == "FrontLeft" ? -1.0f : 1.0f;
        ExpectVec(seat.seat->localPosition(), {side * 0.4f, 0.7f, -0.2f});
        // One control point for each point of the file's seatPath. The first, 1.3 to the side, is
        // mirrored in the same way as the seat.
        ASSERT_EQ(seat.spline.controlPoints.size(), 2u);
        ExpectVec(seat.spline.controlPoints[0], {side * 1.3f, 0, 0});
    }
    // The tow point lies on the car's centre line and belongs to neither side, so it is taken as
    // the file gives it.
    ExpectVec(car.transform().Find("TowPoint")->localPosition(), {0, 0.5f, -2.3f});
}

// Overrides reach three kinds of value here: plain figures, a nested one (drivetrain.finalDrive),
// and figures from which code has already built other objects, namely the doors and the tow point.
// The last kind needs the rig to be placed again.
TEST(CarPrefab, ASceneOverridesTheCarsFigures) {
    GameContent content;
    TestWorld world;
    SceneLoadResult r = content.loader.LoadText(world.scene(), R"({"objects": [
        {"name": "Car", "template": "Car", "overrides": {
          "": {"CarController": {"maxspeed": 140, "drivetrain.finalDrive": 3.5},
               "CarBoardingRig": {"doorOpenAngle": 80, "towPoint": [0, 0.5, -2.3],
                                  "doorHandleColor": [0.1, 0.1, 0.1]}},
          "Body": {"MeshRenderer": {"material.color": [0.7, 0.1, 0.1]}},
          "HeadLightLeft": {"Light": {"range": 40}}}}]})",
                                                "scenes/car.json");
    ASSERT_TRUE(r.ok()) << r.Report();
    GameObject& car = *world.scene().Find("Car");
    EXPECT_FLOAT_EQ(car.GetComponent<CarController>()->maxspeed, 140);
    EXPECT_FLOAT_EQ(car.GetComponent<CarController>()->drivetrain.finalDrive, 3.5f);
    // The boarding rig, built before the overrides, is placed again by them.
    for (const auto& entry : car.GetComponent<qvCarAssistant>()->entryList) {
        // The scene changes the angle but not the door's duration. Ten seconds is well past the
        // end of the swing, where the curve holds its last value, so the check does not depend on
        // how long the door takes.
        EXPECT_FLOAT_EQ(entry->doorOpenCurve.Evaluate(10), 80) << entry->entryName;
    }
    ExpectVec(car.transform().Find("TowPoint")->localPosition(), {0, 0.5f, -2.3f});
    EXPECT_FLOAT_EQ(
        car.transform().Find("HeadLightLeft")->gameObject().GetComponent<Light>()->range, 40);
    // The doors are panels of the repainted body, with the rig's handles.
    for (const char* door : {"DoorFrontLeft", "DoorFrontRight", "DoorRearLeft", "DoorRearRight"}) {
        // Panel and handle are children of the door's own object and repeat its name, as in
        // "DoorFrontLeft/DoorFrontLeftPanel".
        const std::string at = std::string(door) + "/" + door;
        const Transform* panel = car.transform().Find(at + "Panel");
        const Transform* handle = car.transform().Find(at + "Handle");
        ASSERT_TRUE(panel && handle) << door;
        // Two overrides are told apart by their red: the panel takes 0.7 from the Body's material
        // and the handle 0.1 from doorHandleColor. A door that kept its first paint, or a handle
        // painted with the body, would fail.
        const Color paint = panel->gameObject().GetComponent<MeshRenderer>()->material.color;
        const Color chrome = handle->gameObject().GetComponent<MeshRenderer>()->material.color;
        EXPECT_FLOAT_EQ(paint.r, 0.7f) << door;
        EXPECT_FLOAT_EQ(paint.b, 0.1f) << door;
        EXPECT_FLOAT_EQ(chrome.r, 0.1f) << door;
    }
}

// The centre of mass is the marker's point, wherever the file or a scene puts the marker.
TEST(VehiclePrefabs, TheCentreOfMassFollowsItsMarkerAsASceneMovesIt) {
    // overrides is a piece of JSON, not a whole document: it is either empty or begins with a
    // comma, and it closes the braces it opens, so that it can be put straight after the
    // template's name.
    struct Case {
        const char* name;
        const char* overrides;
        Vector3 expected;
    };
    const Case cases[] = {
        {"Car", "", {0, 0.45f, 0}},
        {"Car", R"(, "overrides": {"CenterOfMass": {"position": [0, 0.3, 0.2]}})", {0, 0.3f, 0.2f}},
        {"Cart", "", {0, 0.5f, 0}},
        {"Cart",
         R"(, "overrides": {"CenterOfMass": {"position": [0, 0.7, -0.1]}})",
         {0, 0.7f, -0.1f}},
    };
    for (const Case& c : cases) {
        GameContent content;
        TestWorld world;
        // With an empty override the Car case reads {"objects": [{"name": "V", "template":
        // "Car"}]}; a filled one goes in just before the instance's closing brace.
        const std::string text = std::string(R"({"objects": [{"name": "V", "template": ")") +
                                 c.name + "\"" + c.overrides + "}]}";
        SceneLoadResult r = content.loader.LoadText(world.scene(), text, "scenes/v.json");
        ASSERT_TRUE(r.ok()) << r.Report();
        auto* body = world.scene().Find("V")->GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr) << c.name;
        // The marker is given in the vehicle's own space, as the centre of mass is, so the two
        // must agree number for number. The car's moves from 0, 0.45, 0 to 0, 0.3, 0.2 with its
        // marker.
        ExpectVec(body->centerOfMass(), c.expected);
    }
}

// The floating depths are worked out from the controllers' figures and no physics step is run, so
// this checks that mass and lift fit each other, not how the boat behaves on water.
TEST(BoatPrefab, TheShippedFilesMakeTheBoatAndTheCrate) {
    TestWorld world;
    GameObject& boat = world.scene().Instantiate(BoatTemplate());
    GameObject& crate = world.scene().Instantiate(CrateTemplate());
    EXPECT_TRUE(world.log().empty()) << world.log().front();
    const auto& controller = *boat.GetComponent<BoatController>();
    EXPECT_FLOAT_EQ(boat.GetComponent<Rigidbody>()->mass, 100);
    // 100 kg on six points floats 0.25 m deep.
    EXPECT_NEAR(100 * 9.81f / (controller.ax * controller.ay * controller.mag), 0.25f, 1e-4f);
    // The sampling height is tied to the hull's box, half its height below the middle, so resizing
    // the collider means changing ypos in the file too.
    EXPECT_FLOAT_EQ(controller.ypos, -boat.GetComponent<BoxCollider>()->size().y / 2);
    ASSERT_EQ(controller.m_motors.size(), 2u);
    EXPECT_TRUE(controller.m_motors[0] && controller.m_motors[1]);
    ASSERT_TRUE(controller.m_boatAudioSource);
    EXPECT_TRUE(controller.m_boatAudioSource->clip);
    // The engine's clip is in place but its source starts switched off, so the boat is silent when
    // it is made.
    EXPECT_FALSE(controller.m_boatAudioSource->enabled());
    const auto& buoyancy = *crate.GetComponent<Boyancy>();
    // The same sum for the crate: 30 * 9.81 = 294.3 N over four points at 0.3 m needs a mag of
    // 245.25.
    EXPECT_NEAR(30 * 9.81f / (4 * buoyancy.mag), 0.3f, 1e-4f);
}

TEST(CartPrefab, TheShippedFileMakesTheCartWithASlipperyWheelAndItsHitch) {
    TestWorld world;
    GameObject& cart = world.scene().Instantiate(CartTemplate());
    EXPECT_TRUE(world.log().empty()) << world.log().front();
    EXPECT_FLOAT_EQ(cart.GetComponent<Rigidbody>()->mass, 160);
    ExpectVec(cart.GetComponent<Rigidbody>()->centerOfMass(), {0, 0.5f, 0});
    Transform* hitch = cart.transform().Find("Hitch");
    ASSERT_TRUE(hitch);
    // The tag is compared as exact text, so it must stay as the prefab spells it.
    EXPECT_EQ(hitch->gameObject().tag(), "cartAttach");
    const auto* wheel = cart.transform().Find("WheelLeft")->gameObject().GetComponent<Collider>();
    // The shared material is tested along with the collider because its friction is read next. At
    // 0.02 the wheel slides over the ground with next to no drag.
    ASSERT_TRUE(wheel && wheel->sharedMaterial());
    EXPECT_FLOAT_EQ(wheel->sharedMaterial()->dynamicFriction, 0.02f);
}

// The same checks run on all three builds, so giving the player a humanoid body or a weapon must
// not change its mass, capsule, inputs or exit rules.
TEST(CharacterPrefab, TheShippedFilesMakeThePlayerWithBothRiders) {
    const struct {
        const char* what;
        Template build;
        bool armed;
    } cases[] = {
        {"bare", CharacterTemplate(), false},
        {"in the humanoid's body", CharacterTemplate(HumanoidTemplate()), false},
        {"armed", ArmedCharacterTemplate(HumanoidTemplate()), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        GameObject& player = world.scene().Instantiate(c.build);
        EXPECT_TRUE(world.log().empty()) << world.log().front();
        EXPECT_EQ(player.name(), "Player");
        EXPECT_EQ(player.tag(), "Player");
        EXPECT_EQ(player.layer(), GameLayer::Player);
        EXPECT_FLOAT_EQ(player.GetComponent<Rigidbody>()->mass, 70);
        const auto* capsule = player.GetComponent<CapsuleCollider>();
        ASSERT_TRUE(capsule && capsule->sharedMaterial());
        EXPECT_FLOAT_EQ(capsule->height(), 1.8f);
        // A capsule with no friction of its own does not catch on the walls it brushes against.
        EXPECT_FLOAT_EQ(capsule->sharedMaterial()->dynamicFriction, 0);
        // Held through the base type so that the checks below serve both kinds. An armed player is
        // asked for the shooter's component, so one that has just the basic rider gives null and
        // fails at the ASSERT.
        qvMotorcycleRider* rider = c.armed ? player.GetComponent<qvMotorcycleRiderShooter>()
                                           : player.GetComponent<qvMotorcycleRiderBasic>();
        qvVehicleRider* seated = c.armed ? player.GetComponent<qvVehicleRiderShooter>()
                                         : player.GetComponent<qvVehicleRider>();
        ASSERT_TRUE(rider && seated);
        EXPECT_FLOAT_EQ(rider->riderHeight, 1.2f);
        EXPECT_EQ(rider->enterInput.joystick, "B");
        EXPECT_EQ(seated->exitInput.keyboard, "Q");
        // The whole mask is compared, so an extra layer fails as well as a missing one. The Player
        // layer, which the character itself is on, is not part of it.
        EXPECT_EQ(seated->exitObstacleLayerMask,
                  LayerMask::Of(GameLayer::Default) | LayerMask::Of(GameLayer::Vehicle));
        EXPECT_FALSE(seated->doorCheckCaster.useCast);
        // The Animator is needed in the bare build too, where no humanoid is passed in, and it
        // must already have its controller.
        ASSERT_TRUE(player.GetComponent<Animator>());
        EXPECT_TRUE(player.GetComponent<Animator>()->hasController());
    }
}

// Far off, the small parts stop drawing; the shapes that make the outline stay.
TEST(VehiclePrefabs, SmallPartsStopDrawingFarOffAndTheOutlineStays) {
    // Nothing is drawn here: the test reads the distance limit that each part's renderer was given
    // when the vehicle was built.
    TestWorld world;
    GameObject& bike = world.scene().Instantiate(MotorcycleTemplate(MakeMotorcycleGrounds().data));
    GameObject& car = world.scene().Instantiate(CarTemplate());
    struct Case {
        GameObject* vehicle;
        const char* part;
        bool small;
    };
    const Case cases[] = {
        {&bike, "Body/Handlebar/Mirrors", true},
        {&bike, "Body/Handlebar/Indicators", true},
        {&bike, "Body/Handlebar/Grips", true},
        {&bike, "Body/Pegs", true},
        {&bike, "Body/NumberPlate", true},
        {&bike, "Body/Tank", false},
        {&bike, "Body/Handlebar/HeadlampLens", false},
        {&car, "Mirrors", true},
        {&car, "NumberPlates", true},
        {&car, "Interior", true},
        {&car, "SteeringWheel/Rim", true},
        {&car, "Body", false},
        {&car, "Glass", false},
    };
    for (const Case& c : cases) {
        // Part names are paths from the vehicle's root, so renaming or moving a part in a prefab
        // shows up as a failure at this lookup, before its renderer is read.
        Transform* t = c.vehicle->transform().Find(c.part);
        ASSERT_TRUE(t) << c.part;
        const MeshRenderer* r = t->gameObject().GetComponent<MeshRenderer>();
        ASSERT_TRUE(r) << c.part;
        if (c.small) {
            // Both bounds matter: 0 stands for no limit, so a small part needs a distance above 0,
            // and one of at most 50 for the saving to be of use.
            EXPECT_GT(r->maxDistance, 0) << c.part;
            EXPECT_LE(r->maxDistance, 50) << c.part;
        } else {
            // The outline's parts must have exactly 0, which keeps them drawn however far off the
            // vehicle is.
            EXPECT_EQ(r->maxDistance, 0) << c.part;
        }
    }
}

// Lamp lenses and number plates catch the sun's highlight, a lens as glass does.
TEST(VehiclePrefabs, LampLensesAndNumberPlatesAreGlossy) {
    TestWorld world;
    GameObject& bike = world.scene().Instantiate(MotorcycleTemplate(MakeMotorcycleGrounds().data));
    GameObject& car = world.scene().Instantiate(CarTemplate());
    struct Case {
        GameObject* vehicle;
        const char* part;
        // Chooses the smoothness that is asked for: above 0.8 for a lens, above 0.4 for a plate.
        // The highlight's strength must pass 0.2 for both.
        bool lens;
    };
    const Case cases[] = {
        {&bike, "Body/Handlebar/HeadlampLens", true},
        {&bike, "Body/Handlebar/Indicators", true},
        {&bike, "Body/TailLamp", true},
        {&bike, "Body/NumberPlate", false},
        {&car, "NumberPlates", false},
    };
    for (const Case& c : cases) {
        Transform* t = c.vehicle->transform().Find(c.part);
        ASSERT_TRUE(t) << c.part;
        const Material& m = t->gameObject().GetComponent<MeshRenderer>()->material;
        EXPECT_GT(m.specular, 0.2f) << c.part;
        EXPECT_GT(m.smoothness, c.lens ? 0.8f : 0.4f) << c.part;
    }
    // Every lens of the car, found by the lamps it shows.
    int lenses = 0;
    // The car's lenses are found by component and not by name, so a lens that is renamed or added
    // is still held to the same gloss.
    for (LampGlow* glow : car.GetComponentsInChildren<LampGlow>()) {
        const Material& m = glow->GetComponent<MeshRenderer>()->material;
        EXPECT_GT(m.specular, 0.2f) << glow->gameObject().name();
        EXPECT_GT(m.smoothness, 0.8f) << glow->gameObject().name();
        ++lenses;
    }
    // Without the count, a car that had lost its LampGlow components would pass, as the loop would
    // have nothing to check.
    EXPECT_EQ(lenses, 4);
}

// The game refuses to start on a broken motorcycle file, as on a broken scene: in a scene file
// and in a sandbox that builds the machine in code.
TEST(MotorcyclePrefab, TheGameExitsWithStatusTwoOnABrokenMotorcycleFile) {
    // The first spring in the file is the front wheel's, which is why the message expected below
    // names Motorcycle/FrontWheel. This is built before SAWARI_SOURCE_DIR is changed, so it copies
    // from the real assets.
    AssetsWithVehicle assets(
        ShippedWith("\"suspensionSpring.spring\": 10196.667", "\"suspensionSpring.spring\": 1e12"));
    const std::string scene = assets.temp() / "bike.json";
    std::ofstream(scene) << R"({"objects": [{"name": "Bike", "template": "Motorcycle"}]})";
    const char* saved = std::getenv("SAWARI_SOURCE_DIR");
    // setenv may make the pointer from getenv invalid, so the old value is kept as a copy.
    const std::string savedDir = saved ? saved : "";
    setenv("SAWARI_SOURCE_DIR", assets.temp().path().c_str(), 1);
    // The empty string stands for the run that loads the scene file; "street" is the sandbox that
    // builds its motorcycle in code. Both must refuse the same prefab in the same way.
    for (const char* demo : {"", "street"}) {
        SCOPED_TRACE(demo);
        Options options;
        // A run with no window and no time to play, so that even a game that wrongly started would
        // end by itself and let the test report it.
        options.headless = true;
        options.seconds = 0;
        options.settingsFile = assets.temp() / "settings.json";
        if (*demo) {
            options.demo = demo;
        } else {
            options.sceneFile = scene;
        }
        // Both streams are captured: the refusal is looked for on stderr, and stdout is searched
        // for signs that the game ran.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = RunApp(options);
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string out = testing::internal::GetCapturedStdout();
        // These checks are EXPECT and not ASSERT so that the loop carries on to the code that
        // restores the environment. A fatal failure would return from the test at once and leave
        // later tests with this folder.
        EXPECT_EQ(status, 2);
        // The file's 1e12 is written out in full in the message, so the search is for
        // 1000000000000. The text before it is the file, the object's path and the field, joined
        // by colons.
        EXPECT_NE(err.find("prefabs/vehicles/motorcycle.json: Motorcycle/FrontWheel: "
                           "WheelCollider.suspensionSpring.spring: 1000000000000 is out of range"),
                  std::string::npos)
            << err;
        // A run that gets going prints its state hash, so finding none shows that the refusal came
        // before the game and not after it.
        EXPECT_EQ(out.find("state hash"), std::string::npos) << "nothing ran:\n" << out;
    }
    // An unset variable is removed again and not left as an empty string, so tests that follow see
    // the environment as it was.
    if (saved) {
        setenv("SAWARI_SOURCE_DIR", savedDir.c_str(), 1);
    } else {
        unsetenv("SAWARI_SOURCE_DIR");
    }
}

}  // namespace
}  // namespace sawari::test
