/*
 * Checks the scene saver by reading its output back through the loader. One test loads the
 * fixture, saves it, loads the text into a second scene and compares the two object by object; the
 * other builds a scene in code to cover names that clash and data that cannot be written. The
 * helpers walk both hierarchies in step, so the order of roots, children and components matters.
 * Pointers differ between scenes, so references are compared by where they lead.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/scene/SceneSaver.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// Climbs to the root and joins the names on the way back, giving "Canvas/Readout". Siblings with
// the same name get the same path.
std::string PathOf(const Transform& t) {
    return t.parent() ? PathOf(*t.parent()) + "/" + t.gameObject().name() : t.gameObject().name();
}

// Field values agree: numbers within 1e-4, references by the path of what they point at.
bool Same(const FieldValue& a, const FieldValue& b) {
    auto near = [](float x, float y) { return std::abs(x - y) <= 1e-4f; };
    // Must come first: each std::get on b below throws if b holds another type than a.
    if (a.index() != b.index()) return false;
    if (auto* x = std::get_if<float>(&a)) return near(*x, std::get<float>(b));
    if (auto* x = std::get_if<Vector2>(&a)) {
        return near(x->x, std::get<Vector2>(b).x) && near(x->y, std::get<Vector2>(b).y);
    }
    if (auto* x = std::get_if<Vector3>(&a)) return glm::distance(*x, std::get<Vector3>(b)) <= 1e-4f;
    if (auto* x = std::get_if<Color>(&a)) {
        const Color& y = std::get<Color>(b);
        return near(x->r, y.r) && near(x->g, y.g) && near(x->b, y.b) && near(x->a, y.a);
    }
    if (auto* x = std::get_if<Object*>(&a)) {
        Object* y = std::get<Object*>(b);
        // Null equals only null; past this line both pointers can be followed.
        if (!*x || !y) return !*x && !y;
        // The path alone would not tell an object from its components, so the kind is added: "
        // object" for a GameObject, the runtime type's name for a component.
        auto where = [](Object* o) {
            if (auto* g = dynamic_cast<GameObject*>(o)) return PathOf(g->transform()) + " object";
            auto* c = dynamic_cast<Component*>(o);
            return PathOf(c->transform()) + " " + typeid(*c).name();
        };
        return where(*x) == where(y);
    }
    return a == b;
}

// Compares two objects and then their children, recursively. A failed ASSERT leaves only the
// current call, so siblings and other roots are still compared.
void ExpectSameObject(const GameObject& a, const GameObject& b, const ComponentRegistry& registry) {
    SCOPED_TRACE(PathOf(a.transform()));
    EXPECT_EQ(a.name(), b.name());
    EXPECT_EQ(a.tag(), b.tag());
    EXPECT_EQ(a.layer(), b.layer());
    EXPECT_EQ(a.activeSelf(), b.activeSelf());
    EXPECT_LE(glm::distance(a.transform().localPosition(), b.transform().localPosition()), 1e-4f);
    EXPECT_LE(glm::distance(a.transform().localScale(), b.transform().localScale()), 1e-4f);
    // q and -q are the same rotation, hence the abs. The dot product of unit quaternions is the
    // cosine of half the angle between them, so 1 - 1e-6 allows about 0.16 degrees.
    EXPECT_GE(std::abs(glm::dot(a.transform().localRotation(), b.transform().localRotation())),
              1 - 1e-6f);
    ASSERT_EQ(a.components().size(), b.components().size());
    for (size_t i = 0; i < a.components().size(); ++i) {
        const Component& ca = *a.components()[i];
        const Component& cb = *b.components()[i];
        // Fatal, because the field getters below are looked up for ca's type and then applied to
        // cb as well.
        ASSERT_EQ(typeid(ca), typeid(cb));
        EXPECT_EQ(ca.enabled(), cb.enabled());
        // A component the registry does not know is compared by type and enabled state only.
        if (const ComponentTypeInfo* type = registry.Find(ca)) {
            for (const FieldInfo& f : type->fields) {
                EXPECT_TRUE(Same(f.get(ca), f.get(cb))) << type->name << "." << f.name;
            }
        }
    }
    ASSERT_EQ(a.transform().childCount(), b.transform().childCount());
    for (int i = 0; i < a.transform().childCount(); ++i) {
        ExpectSameObject(a.transform().GetChild(i)->gameObject(),
                         b.transform().GetChild(i)->gameObject(), registry);
    }
}

// Keeps the scene's own order, which lets the caller pair roots by index. The pointers are
// borrowed and last only as long as the scene keeps its objects.
std::vector<const GameObject*> Roots(const Scene& scene) {
    std::vector<const GameObject*> out;
    for (const auto& g : scene.objects()) {
        if (!g->transform().parent()) out.push_back(g.get());
    }
    return out;
}

TEST(SceneSaver, LoadSaveLoadGivesTheSameObjectsAndValues) {
    TestWorld world;
    SceneFixture f("save_roundtrip");
    SceneLoadResult first = f.loader.Load(world.scene(), "scenes/fixture.json");
    ASSERT_TRUE(first.ok()) << first.Report();
    SceneSaveResult saved = SaveScene(world.scene(), f.registry, f.assets, "saved.json");
    ASSERT_TRUE(saved.problems.empty()) << FormatProblems(saved.problems);

    // A second scene, so the originals stay alive for the comparison.
    Scene again;
    SceneLoadResult second = f.loader.LoadText(again, saved.text, "saved.json");
    ASSERT_TRUE(second.ok()) << second.Report() << saved.text;
    auto a = Roots(world.scene());
    auto b = Roots(again);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) ExpectSameObject(*a[i], *b[i], f.registry);
    // Saving what was read back writes the same file.
    EXPECT_EQ(SaveScene(again, f.registry, f.assets, "saved.json").text, saved.text);
}

TEST(SceneSaver, NamesTwinSiblingsApartAndSaysWhatItCannotWrite) {
    TestWorld world;
    SceneFixture f("save_twins");
    Scene& scene = world.scene();
    GameObject& car = scene.CreateObject("Car");
    scene.CreateObject("Head light", &car.transform()).AddComponent<Light>();
    // Same name and parent as the first light; only this one has its range set, so 18 identifies
    // it after the reload.
    GameObject& right = scene.CreateObject("Head light", &car.transform());
    right.AddComponent<Light>().range = 18;
    GameObject& hud = scene.CreateObject("Hud");
    hud.AddComponent<Watcher>().lamp = right.GetComponent<Light>();
    hud.AddComponent<MeshFilter>(Meshes::Box({5, 3, 6}));  // made in code, not from a file
    hud.AddComponent<TriggerLog>();                        // not registered

    SceneSaveResult saved = SaveScene(scene, f.registry, f.assets, "twins.json");
    ASSERT_EQ(saved.problems.size(), 2u) << FormatProblems(saved.problems);
    EXPECT_EQ(saved.problems[0].object, "Hud");
    EXPECT_EQ(saved.problems[0].field, "MeshFilter.mesh");
    EXPECT_NE(saved.problems[1].message.find("not registered"), std::string::npos);
    // The index counts from zero among siblings of the same name, so [1] is the second light.
    EXPECT_NE(saved.text.find(R"("ref": "Car/Head light[1]")"), std::string::npos) << saved.text;

    Scene again;
    SceneLoadResult r = f.loader.LoadText(again, saved.text, "twins.json");
    // What could not be written is left out, and the rest must still load without a problem.
    ASSERT_TRUE(r.ok()) << r.Report();
    Light* lamp = again.Find("Hud")->GetComponent<Watcher>()->lamp.get();
    ASSERT_TRUE(lamp);
    EXPECT_FLOAT_EQ(lamp->range, 18);
}

}  // namespace
}  // namespace sawari::test
