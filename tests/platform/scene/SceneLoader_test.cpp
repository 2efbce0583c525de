/*
 * Drives the scene loader from JSON to live objects and checks both what was built and what was
 * reported. Each test makes a world and a fixture, passes a file, inline text or a prefab path to
 * the loader, and reads the result's roots, problems and missing assets. Bad input comes back as
 * entries in that result and the rest of the scene is still built, so several tests look at both.
 * Extra component types and files must be in place before the load that uses them. Objects are
 * then looked up by slash-separated paths of names.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "support/Expect.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// Splits the path at its first slash only: the front is looked up in the scene, the rest from that
// object's transform. "Canvas/Readout/Marker" becomes Find("Canvas") and then
// Find("Readout/Marker"); with no slash, substr takes the whole string. The path must name an
// existing object, because the result is a reference.
GameObject& At(Scene& scene, const std::string& path) {
    const size_t slash = path.find('/');
    GameObject* root = scene.Find(path.substr(0, slash));
    EXPECT_TRUE(root) << path;
    if (slash == std::string::npos) return *root;
    Transform* t = root->transform().Find(path.substr(slash + 1));
    EXPECT_TRUE(t) << path;
    return t->gameObject();
}

// Loads the checked-in fixture once and checks each way a scene file can bring in an object. The
// literals below mirror the fixture's files, the glTF written by SmallGltf and the rig built by
// BuildRig, so a change to one of those needs a change here.
TEST(SceneLoader, TheFixtureBuildsObjectsPrefabsTemplatesModelsAndReferences) {
    TestWorld world;
    SceneFixture f("loader_fixture");
    Scene& scene = world.scene();
    SceneLoadResult r = f.loader.Load(scene, "scenes/fixture.json");
    ASSERT_TRUE(r.ok()) << r.Report();
    // The paths below start from eight names: Crate, Cart, Ground, Lamp A, Lamp B, Rig, Hud and
    // Canvas.
    EXPECT_EQ(r.roots.size(), 8u);  // Marker hangs under the canvas

    GameObject& crate = At(scene, "Crate");
    EXPECT_EQ(crate.tag(), "Crate");
    EXPECT_EQ(crate.layer(), 2);  // "Ignore Raycast"
    ExpectVec(crate.transform().position(), {2, 0.5f, 0});
    // This is +Z turned 30 degrees towards +X: (sin 30°, 0, cos 30°) = (0.5, 0, 0.866).
    ExpectVec(crate.transform().forward(), {0.5f, 0, 0.8660254f});
    EXPECT_FLOAT_EQ(crate.GetComponent<Rigidbody>()->mass, 12);
    EXPECT_EQ(crate.GetComponent<Rigidbody>()->interpolation, RigidbodyInterpolation::Interpolate);
    // The glTF mesh by name, shared with the model's own objects.
    const Mesh* tri = crate.GetComponent<MeshRenderer>()->mesh();
    ASSERT_TRUE(tri);
    // Pointers are compared because a second copy of the mesh would have equal vertices and still
    // be wrong.
    EXPECT_EQ(tri, At(scene, "Cart/Wheel").GetComponent<MeshRenderer>()->mesh());
    // The colour is the baseColorFactor of material "Red" in SmallGltf.
    EXPECT_EQ(At(scene, "Cart/Wheel").GetComponent<MeshRenderer>()->material.color,
              Color(0.8f, 0.1f, 0.1f, 1));
    ExpectVec(At(scene, "Ground").GetComponent<BoxCollider>()->size(), {40, 1, 40});
    // One surface instance per file: wheels tell grounds apart by identity.
    auto asphalt = At(scene, "Ground").GetComponent<BoxCollider>()->sharedMaterial();
    ASSERT_TRUE(asphalt);
    EXPECT_FLOAT_EQ(asphalt->dynamicFriction, 0.9f);
    EXPECT_EQ(crate.GetComponent<BoxCollider>()->sharedMaterial(), asphalt);
    auto* wheel = At(scene, "Crate/Wheel").GetComponent<WheelCollider>();
    ASSERT_TRUE(wheel);
    EXPECT_FLOAT_EQ(wheel->radius, 0.32f);
    EXPECT_FLOAT_EQ(wheel->suspensionSpring.spring, 133000);
    EXPECT_FLOAT_EQ(wheel->forwardFriction.stiffness, 1.2f);
    EXPECT_FLOAT_EQ(wheel->sidewaysFriction.stiffness, 1.0f);
    // A list of entries: a field an entry leaves out keeps its default.
    const auto& bursts = At(scene, "Crate/Sparks").GetComponent<ParticleSystem>()->emission.bursts;
    // Fatal on a wrong count, since the checks below index both entries.
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_FLOAT_EQ(bursts[0].count.constant, 12);
    EXPECT_FLOAT_EQ(bursts[0].time, 0);
    EXPECT_EQ(bursts[0].cycleCount, 1);
    EXPECT_FLOAT_EQ(bursts[0].repeatInterval, 0.01f);
    EXPECT_FLOAT_EQ(bursts[0].probability, 1);
    // All five values differ from those of the first entry, so a value carried over from one burst
    // to the other would show.
    EXPECT_FLOAT_EQ(bursts[1].time, 0.5f);
    EXPECT_FLOAT_EQ(bursts[1].count.constant, 40);
    EXPECT_EQ(bursts[1].cycleCount, 3);
    EXPECT_FLOAT_EQ(bursts[1].repeatInterval, 0.25f);
    EXPECT_FLOAT_EQ(bursts[1].probability, 0.5f);

    // Two instances of one prefab; the second's overrides reach into it and its nested prefab.
    Light* lampA = At(scene, "Lamp A/Bulb").GetComponent<Light>();
    Light* lampB = At(scene, "Lamp B/Bulb").GetComponent<Light>();
    ASSERT_TRUE(lampA && lampB);
    // Lamp A keeps 9 while Lamp B has 4, and likewise Glow stays active in one and not in the
    // other: overriding one instance must not change the prefab data the other is built from.
    EXPECT_FLOAT_EQ(lampA->range, 9);
    EXPECT_FLOAT_EQ(lampB->range, 4);
    EXPECT_EQ(lampB->color, Color(1, 0, 0, 1));
    EXPECT_TRUE(At(scene, "Lamp A/Bulb/Glow").activeSelf());
    EXPECT_FALSE(At(scene, "Lamp B/Bulb/Glow").activeSelf());
    EXPECT_FLOAT_EQ(At(scene, "Lamp A/Bulb/Glow").GetComponent<LensFlare>()->size, 0.4f);
    ExpectVec(At(scene, "Lamp B").transform().position(), {3, 0, 4});
    // A reference inside the prefab names the prefab's own root, whatever the instance is called.
    EXPECT_EQ(At(scene, "Lamp A").GetComponent<Watcher>()->lamp.get(), lampA);
    EXPECT_EQ(At(scene, "Lamp B").GetComponent<Watcher>()->lamp.get(), lampB);

    // The code template, placed and overridden from the file.
    EXPECT_EQ(At(scene, "Rig/Seat").tag(), "Seat");
    // BuildRig puts the seat at (0, 0.8, 0) under the root and sets neither a tag nor a z, so the
    // tag "Seat" and the -6 can only come from the scene file.
    ExpectVec(At(scene, "Rig/Seat").transform().position(), {0, 0.8f, -6});

    // References from the scene, set before the component woke.
    Watcher* hud = At(scene, "Hud").GetComponent<Watcher>();
    ASSERT_TRUE(hud);
    // The flag starts at -1 and Awake writes 0 or 1. A 0 would mean Awake ran before the reference
    // was filled, and -1 that it never ran.
    EXPECT_EQ(hud->awakeLabelled, 1);
    EXPECT_EQ(hud->label.get(), At(scene, "Canvas/Readout").GetComponent<Text>());
    // Devanagari letters and the double space must come through the file unchanged.
    EXPECT_EQ(hud->label->text, "गति  Speed");
    EXPECT_EQ(hud->label->alignment, TextAnchor::LowerLeft);
    // The target sits inside a prefab instance, so scene references must be resolved after prefabs
    // are expanded.
    EXPECT_EQ(hud->lamp.get(), lampB);
    EXPECT_EQ(hud->target.get(), &crate.transform());
    EXPECT_EQ(hud->body.get(), crate.GetComponent<Rigidbody>());
    // A top-level object placed under another by path.
    EXPECT_EQ(At(scene, "Canvas/Readout/Marker").activeSelf(), false);
    EXPECT_TRUE(world.log().empty()) << world.log().front();
}

// One text with many faults must yield the full list in a fixed order, not just the first fault.
// The loop at the end compares entry by entry, so adding a fault to the text means adding its row
// at the matching place in the table.
TEST(SceneLoader, ReportsEveryProblemAtOnceWithFileObjectAndField) {
    TestWorld world;
    SceneFixture f("loader_problems");
    // The prefab names itself as a child. Without a check for this, expanding it would never end.
    f.files.Write(
        "prefabs/loop.json",
        R"({"objects": [{"name": "Loop", "children": [{"prefab": "prefabs/loop.json"}]}]})");
    const char* text = R"({
      "objects": [
        {"name": "Car", "layer": "Clouds", "components": [
          {"component": "Rigidbody", "mass": "heavy", "useGravity": 1},
          {"component": "Hovercraft"},
          {"component": "Light", "type": "Laser", "rnage": 3}
        ]},
        {"name": "Hud", "components": [
          {"component": "Watcher", "label": {"ref": "Car/Dashboard"}, "lamp": {"ref": "Box"}}
        ]},
        {"name": "Box", "components": [{"component": "BoxCollider", "size": [1, 2]}],
         "children": [{"name": "Part", "position": [0, "up", 0]}]},
        {"name": "Shed", "prefab": "prefabs/missing.json"},
        {"name": "Loop", "prefab": "prefabs/loop.json"},
        {"name": "Rig", "template": "Tractor", "overrides": {"Seat": {"active": false}}},
        {"prefab": "prefabs/lamp.json", "overrides": {"Bulb": {"Light": {"range": "far"}}}},
        {"name": "Lamp", "prefab": "prefabs/lamp.json", "overrides": {"Wick": {"active": false}}}
      ]
    })";
    // The text is passed in directly and no such file is written; the name given here is the one
    // the problems carry.
    SceneLoadResult r = f.loader.LoadText(world.scene(), text, "scenes/broken.json");
    struct Expected {
        const char* file;
        const char* object;
        const char* field;
        const char* message;  // part of it
    };
    // A missing prefab gives two entries, one for the file and one for the object using it, while
    // the self-containing one is reported once, inside the prefab. The missing template gives one
    // entry, and its "Seat" override adds none. Objects without a name still get a path: the
    // nested use of loop.json is "GameObject", and the unnamed lamp is "Lamp post", a name the
    // scene text never mentions.
    const Expected expected[] = {
        {"scenes/broken.json", "Car", "layer", "no layer named 'Clouds'"},
        {"scenes/broken.json", "Car", "Rigidbody.mass", "expected a number, got a string"},
        {"scenes/broken.json", "Car", "Rigidbody.useGravity", "expected true or false"},
        {"scenes/broken.json", "Car", "Hovercraft", "unknown component"},
        {"scenes/broken.json", "Car", "Light.type", "'Laser' is not one of Directional"},
        {"scenes/broken.json", "Car", "Light.rnage", "unknown field"},
        {"scenes/broken.json", "Box", "BoxCollider.size", "expected an array of 3 numbers"},
        {"scenes/broken.json", "Box/Part", "position", "expected an array of 3 numbers"},
        {"prefabs/missing.json", "", "", "cannot open the file"},
        {"scenes/broken.json", "Shed", "prefab", "cannot use 'prefabs/missing.json'"},
        {"prefabs/loop.json", "Loop/GameObject", "prefab", "contains itself"},
        {"scenes/broken.json", "Rig", "template", "no code template 'Tractor'"},
        {"scenes/broken.json", "Lamp post/Bulb", "Light.range", "expected a number, got a string"},
        {"scenes/broken.json", "Lamp/Wick", "overrides", "no object 'Wick'"},
        // References are resolved last, once every object exists.
        {"scenes/broken.json", "Hud", "Watcher.label", "no object 'Car/Dashboard'"},
        {"scenes/broken.json", "Hud", "Watcher.lamp", "'Box' has no Light"},
    };
    // Fatal, because the loop indexes r.problems by the table's size.
    ASSERT_EQ(r.problems.size(), std::size(expected)) << r.Report();
    for (size_t i = 0; i < std::size(expected); ++i) {
        const SceneProblem& p = r.problems[i];
        SCOPED_TRACE(p.ToString());
        EXPECT_EQ(p.file, expected[i].file);
        EXPECT_EQ(p.object, expected[i].object);
        EXPECT_EQ(p.field, expected[i].field);
        // File, object and field must match exactly, but only part of the message is compared, so
        // its wording can grow without breaking the test.
        EXPECT_NE(p.message.find(expected[i].message), std::string::npos);
    }
    // What was sound is still built; the caller decides what to do with it.
    EXPECT_TRUE(world.scene().Find("Hud"));
    // Position 0 means the report begins with this line, which also pins the format: file, object,
    // field and message joined by ": ", one problem to a line.
    EXPECT_EQ(r.Report().find("scenes/broken.json: Car: layer: no layer named 'Clouds'\n"), 0u);
}

// Counts its wakes and teardowns across every instance.
class WakeCounter final : public Behaviour {
public:
    // Being static, the counts can be read when the instances are out of reach or already gone.
    // They also outlive each scene, so the test has to zero them by hand.
    static inline int awakened = 0;
    static inline int destroyed = 0;
    void Awake() override { ++awakened; }
    void OnDestroy() override { ++destroyed; }
};

// Runs Check and then a real Load on the same file and requires the same report from both, once
// for a sound file and once for a broken one. The counters show that only the load wakes
// components.
TEST(SceneLoader, ACheckReportsWhatALoadWouldAndWakesNothing) {
    TestWorld world;
    SceneFixture f("loader_check");
    f.registry.Register<WakeCounter>("WakeCounter");
    // One counter sits on a plain object and one on a child added to a prefab instance, so both
    // ways of building are covered.
    f.files.Write("scenes/sound.json", R"({"objects": [
        {"name": "A", "components": [{"component": "WakeCounter"}]},
        {"name": "B", "prefab": "prefabs/lamp.json",
         "children": [{"name": "C", "components": [{"component": "WakeCounter"}]}]}]})");
    // Holds two faults found at different stages: an unknown component, and a reference to "A",
    // which exists but has no Light.
    f.files.Write("scenes/broken.json", R"({"objects": [
        {"name": "A", "components": [{"component": "WakeCounter"}, {"component": "Hovercraft"}]},
        {"name": "Hud", "components": [{"component": "Watcher", "lamp": {"ref": "A"}}]}]})");
    WakeCounter::awakened = WakeCounter::destroyed = 0;
    for (const char* file : {"scenes/sound.json", "scenes/broken.json"}) {
        SCOPED_TRACE(file);
        // Taken before the check, so that any object it adds to the world's scene shows as a
        // difference.
        const size_t objects = world.scene().objects().size();
        SceneLoadResult checked = f.loader.Check(file);
        EXPECT_EQ(WakeCounter::awakened, 0);
        // Teardown counts too: if Check builds objects of its own and drops them, their OnDestroy
        // must not run either.
        EXPECT_EQ(WakeCounter::destroyed, 0);
        EXPECT_TRUE(checked.roots.empty());
        EXPECT_EQ(world.scene().objects().size(), objects);  // nothing left in the live scene
        {
            // The braces end this scene before the counters are zeroed below. If it lived until
            // the end of the iteration, teardowns run by its destruction would be counted after
            // the reset and fail the next file's check.
            Scene scene;
            SceneLoadResult loaded = f.loader.Load(scene, file);
            EXPECT_EQ(checked.Report(), loaded.Report());
            EXPECT_EQ(checked.ok(), std::string(file) == "scenes/sound.json");
            // Also proves that the counter works, without which the zeros above would mean
            // nothing. It holds for the broken file as well, whose sound parts are still built and
            // woken.
            EXPECT_GT(WakeCounter::awakened, 0);  // the real load wakes them
        }
        WakeCounter::awakened = WakeCounter::destroyed = 0;
    }
}

// Puts one bad number at a time into an object named "Dial" and expects exactly one problem, with
// the right field and a message that names the fault.
TEST(SceneLoader, NumbersOutOfTheirFieldsRangeAreRefusedWithTheirPlace) {
    struct Case {
        const char* object;  // an object's JSON keys
        // The field as the problem reports it: "Component.field" for a component's value, or the
        // bare key for one of the object's own.
        const char* field;
        const char* message;  // part of it
    };
    // The whole numbers are picked so that cutting them to a narrower type would give an
    // acceptable value. In 32 bits 4294967296 becomes 0, -4294967295 becomes 1 and -2147483649
    // becomes 2147483647; 18446744073709551615 read as signed 64-bit is -1; 256 in a byte is 0. A
    // range check made after such a conversion would let them through. The largest float is about
    // 3.4e38, hence 1e39.
    const Case cases[] = {
        // Whole numbers are read wide: nothing wraps into range.
        {R"("layer": 4294967296)", "layer", "expected a layer name or 0..31"},
        {R"("layer": -4294967295)", "layer", "expected a layer name or 0..31"},
        {R"("layer": 32)", "layer", "expected a layer name or 0..31"},
        {R"("components": [{"component": "Gauge", "count": 4294967297}])", "Gauge.count",
         "4294967297 is out of range -2147483648..2147483647"},
        {R"("components": [{"component": "Gauge", "count": -2147483649}])", "Gauge.count",
         "out of range"},
        {R"("components": [{"component": "Gauge", "count": 18446744073709551615}])", "Gauge.count",
         "18446744073709551615 is out of range"},
        {R"("components": [{"component": "Gauge", "small": 256}])", "Gauge.small",
         "256 is out of range 0..255"},
        {R"("components": [{"component": "Gauge", "bounded": 1001}])", "Gauge.bounded",
         "1001 is out of range 0..1000"},
        {R"("components": [{"component": "Gauge", "bounded": -1}])", "Gauge.bounded",
         "out of range 0..1000"},
        {R"("components": [{"component": "Gauge", "mask": 4294967296}])", "Gauge.mask",
         "out of range"},
        // A number a float cannot hold would become infinite.
        {R"("components": [{"component": "Gauge", "level": 1e39}])", "Gauge.level",
         "1e+39 is out of range"},
        {R"("components": [{"component": "Gauge", "level": -1e300}])", "Gauge.level",
         "out of range"},
        {R"("components": [{"component": "Gauge", "share": 1.5}])", "Gauge.share",
         "1.5 is out of range 0..1"},
        {R"("components": [{"component": "Gauge", "offset": [0, 100.5, 0]}])", "Gauge.offset",
         "100.5 is out of range -100..100 (unit: m)"},
        {R"("components": [{"component": "Gauge", "tint": [1, 1, 1, 1e39]}])", "Gauge.tint",
         "out of range"},
        {R"("position": [0, 1e39, 0])", "position", "expected an array of 3 numbers"},
        {R"("scale": [1, 1, -1e39])", "scale", "expected an array of 3 numbers"},
        // The same in an override.
        {R"("prefab": "prefabs/lamp.json", "overrides": {"Bulb": {"Light": {"range": 1e39}}})",
         "Light.range", "out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        // World and fixture are made anew for each case. The fixture's folder name is the same
        // each time, which works because the previous one is destroyed, and its folder removed,
        // before this one is created.
        TestWorld world;
        SceneFixture f("loader_ranges");
        // The case's keys are spliced in after the name: "layer": 32 gives {"objects": [{"name":
        // "Dial", "layer": 32}]}.
        const std::string text =
            std::string(R"({"objects": [{"name": "Dial", )") + c.object + "}]}";
        SceneLoadResult r = f.loader.LoadText(world.scene(), text, "scenes/dial.json");
        // Exactly one: a refused value must not set off further complaints.
        ASSERT_EQ(r.problems.size(), 1u) << r.Report();
        EXPECT_EQ(r.problems[0].file, "scenes/dial.json");
        // Only the first four characters are compared, because the override case is reported for
        // an object below Dial, not for Dial itself.
        EXPECT_EQ(r.problems[0].object.substr(0, 4), "Dial");
        EXPECT_EQ(r.problems[0].field, c.field);
        EXPECT_NE(r.problems[0].message.find(c.message), std::string::npos)
            << r.problems[0].message;
    }
}

// The counterpart of the range test: the last value inside each limit must load without a problem,
// which catches a comparison that is off by one.
TEST(SceneLoader, NumbersAtTheEdgesOfTheirRangesAreTaken) {
    TestWorld world;
    SceneFixture f("loader_range_edges");
    SceneLoadResult r = f.loader.LoadText(world.scene(), R"({"objects": [{"name": "Dial",
        "layer": 31, "components": [{"component": "Gauge", "count": -2147483648,
        "bounded": 1000, "small": 255, "level": 3.4e38, "share": 1, "offset": [-100, 0, 100],
        "mask": -5121}]}]})",
                                          "scenes/dial.json");
    ASSERT_TRUE(r.ok()) << r.Report();
    GameObject& dial = At(world.scene(), "Dial");
    const Gauge& g = *dial.GetComponent<Gauge>();
    EXPECT_EQ(dial.layer(), 31);
    EXPECT_EQ(g.count, -2147483648);
    EXPECT_EQ(g.bounded, 1000);
    EXPECT_EQ(g.small, 255);
    EXPECT_FLOAT_EQ(g.level, 3.4e38f);
    // A negative number is accepted for this unsigned mask and keeps its bit pattern: -5121 is
    // stored as 4294962175, that is, every bit set except 10 and 12.
    EXPECT_EQ(g.mask, static_cast<uint32_t>(-5121));
    ExpectVec(g.offset, {-100, 0, 100});
}

TEST(SceneLoader, MissingAssetsStandInAsPlaceholdersAndAreListedApart) {
    TestWorld world;
    SceneFixture f("loader_assets");
    SceneLoadResult r = f.loader.LoadText(world.scene(), R"({"objects": [
        {"name": "Sign", "components": [{"component": "MeshFilter", "mesh": "models/none.gltf"},
                                        {"component": "MeshRenderer"}]},
        {"name": "Shed", "model": "models/none.gltf"}
    ]})",
                                          "scenes/assets.json");
    // The scene is whole: magenta boxes stand where the meshes should be.
    EXPECT_TRUE(r.ok()) << r.Report();
    // Both objects name the same file, yet each use is listed, so that every place needing
    // attention can be found. The log line checked at the end is written once for the file.
    ASSERT_EQ(r.missingAssets.size(), 2u) << FormatProblems(r.missingAssets);
    EXPECT_EQ(r.missingAssets[0].object, "Sign");
    EXPECT_EQ(r.missingAssets[0].field, "MeshFilter.mesh");
    EXPECT_EQ(r.missingAssets[1].object, "Shed");
    EXPECT_EQ(r.missingAssets[1].field, "model");
    // The file gives the mesh to the MeshFilter; the renderer on the same object must pick it up
    // from there.
    const Mesh* sign = world.scene().Find("Sign")->GetComponent<MeshRenderer>()->mesh();
    ASSERT_TRUE(sign);
    EXPECT_TRUE(f.assets.IsPlaceholder(sign));
    EXPECT_EQ(world.scene().Find("Shed")->GetComponent<MeshRenderer>()->material.color,
              Color(1, 0, 1, 1));
    EXPECT_EQ(world.log().size(), 1u);  // the cache's one line for the file
}

// Builds the same prefab twice under one parent, without a scene file, and checks that the
// instances do not share references.
TEST(SceneLoader, PrefabsInstantiatedFromCodeKeepTheirOwnReferences) {
    TestWorld world;
    SceneFixture f("loader_instantiate");
    GameObject& street = world.scene().CreateObject("Street");
    SceneLoadResult a =
        f.loader.Instantiate(world.scene(), "prefabs/lamp.json", &street.transform());
    SceneLoadResult b =
        f.loader.Instantiate(world.scene(), "prefabs/lamp.json", &street.transform());
    ASSERT_TRUE(a.ok() && b.ok()) << a.Report() << b.Report();
    ASSERT_EQ(a.roots.size(), 1u);
    ASSERT_EQ(b.roots.size(), 1u);
    GameObject& first = *a.roots[0];
    GameObject& second = *b.roots[0];
    EXPECT_EQ(first.transform().parent(), &street.transform());
    Light* bulb = second.transform().Find("Bulb")->gameObject().GetComponent<Light>();
    EXPECT_EQ(second.GetComponent<Watcher>()->lamp.get(), bulb);
    // Together with the line above this rules out both instances pointing at one bulb, which a
    // reference resolved once and reused would cause.
    EXPECT_NE(first.GetComponent<Watcher>()->lamp.get(), bulb);
    // A prefab that cannot be opened gives a result with no roots, so a caller must check before
    // taking roots[0].
    EXPECT_EQ(f.loader.Instantiate(world.scene(), "prefabs/none.json").roots.size(), 0u);
}

// Syntax errors must carry the line where parsing stopped, both for text passed in and for a
// prefab the text refers to.
TEST(SceneLoader, BadJsonIsReportedWithItsLine) {
    TestWorld world;
    SceneFixture f("loader_json");
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}", 3},  // trailing comma
        {"{\n  \"objects\": [\n", 3},                                // cut short
        {"[]", 0},                                                   // JSON, but no objects
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SceneLoadResult r = f.loader.LoadText(world.scene(), c.text, "scenes/bad.json");
        ASSERT_EQ(r.problems.size(), 1u) << r.Report();
        EXPECT_EQ(r.problems[0].file, "scenes/bad.json");
        EXPECT_EQ(r.problems[0].line, c.line);
    }
    // The world is shared by all three cases, so this one check covers them all.
    EXPECT_TRUE(world.scene().objects().empty());
    // A broken prefab is reported where it is and where it is used, every time it is used.
    f.files.Write("prefabs/bad.json", "{\"objects\": [\n}");
    // The second pass uses the same loader, so a prefab remembered as broken must still be
    // reported in full.
    for (int i = 0; i < 2; ++i) {
        SceneLoadResult r = f.loader.LoadText(
            world.scene(), R"({"objects": [{"prefab": "prefabs/bad.json"}]})", "scenes/a.json");
        ASSERT_EQ(r.problems.size(), 2u) << r.Report();
        EXPECT_EQ(r.problems[0].file, "prefabs/bad.json");
        EXPECT_EQ(r.problems[0].line, 2);
    }
}

// Keys beginning with '_' are notes wherever a file has keys of its own: they change nothing and
// are no problem; a key without it is still checked.
TEST(SceneLoader, KeysBeginningWithAnUnderscoreAreNotes) {
    // The text has notes at each level, one of them an array, to show that a note's value is not
    // looked at. The single key without an underscore must be the only problem.
    TestWorld world;
    SceneFixture f("loader_notes");
    SceneLoadResult r = f.loader.LoadText(world.scene(), R"({
      "_comment": "the file's note",
      "objects": [
        {"name": "Lamp", "_comment": "an object's", "prefab": "prefabs/lamp.json",
         "overrides": {"Bulb": {"_why": "an override's", "Light": {"_": "x", "range": 4}}},
         "children": [{"name": "Tag", "_note": ["any", "value"], "comment": "not a note",
                       "components": [{"component": "Watcher", "_comment": "a component's",
                                       "rate": 3}]}]}
      ]
    })",
                                          "scenes/notes.json");
    ASSERT_EQ(r.problems.size(), 1u) << r.Report();
    EXPECT_EQ(r.problems[0].object, "Lamp/Tag");
    EXPECT_EQ(r.problems[0].field, "comment");
    // A rate of 3 differs from Watcher's default of 1, so the values beside a note, and beside the
    // unknown key, were really read.
    EXPECT_FLOAT_EQ(At(world.scene(), "Lamp/Tag").GetComponent<Watcher>()->rate, 3);
    EXPECT_FLOAT_EQ(At(world.scene(), "Lamp/Bulb").GetComponent<Light>()->range, 4);
}

}  // namespace
}  // namespace sawari::test
