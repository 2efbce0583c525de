/*
 * Builds scene objects from JSON files, prefabs, code templates and models, collecting problems as
 * it goes. Each load has one Context that carries the scene, the result and the running counts
 * through a recursive walk: BuildObject enforces the limits, and BuildObjectIn makes the object,
 * applies its properties, overrides and components, then descends into its children. References to
 * other objects are queued during the walk and set by ResolveReferences once their targets can
 * exist. Both happen inside a build scope, so components wake with their fields filled in.
 */
#include "platform/scene/SceneLoader.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <unordered_map>

#include "platform/assets/AssetCache.h"
#include "platform/assets/Model.h"
#include "platform/assets/SceneFile.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Layers.h"
#include "platform/scene/ScenePath.h"

namespace sawari {

using json = nlohmann::ordered_json;

namespace {

// The top-level objects of one file (or prefab instance) under the names the file gave them:
// references in that file start from these. Indexed by name, so a world of many props
// resolves its references in linear time.
struct Scope {
    // Objects may share a name; they are kept in the order they were added, and a step's index
    // picks among them.
    std::unordered_map<std::string, std::vector<Ref<GameObject>>> top;

    void Add(const std::string& name, GameObject& g) { top[name].emplace_back(&g); }
    // Null for an unknown name or an index past the end: with two objects called "Cone", index 1
    // is the second and index 2 finds nothing.
    GameObject* Find(const ScenePath::Step& step) const {
        auto it = top.find(step.name);
        if (it == top.end() || step.index >= static_cast<int>(it->second.size())) return nullptr;
        return it->second[static_cast<size_t>(step.index)].get();
    }
};

// Where a problem is: the file and the object's path in it.
struct Where {
    std::string file;
    std::string object;
};

// A reference field waiting for its target. The shared scope keeps a prefab's names alive after
// the call that built the prefab has returned. `field` points into the registry's type
// information, which must stay in place until the reference is resolved, and `where` and `label`
// are copies so that a late problem still names the right spot.
struct PendingRef {
    std::shared_ptr<Scope> scope;
    Ref<Component> owner;
    const FieldInfo* field;
    std::string path;
    std::string component;  // a registered type name, or empty for "the first that fits"
    Where where;
    std::string label;
};

// Words a JSON type for the "expected ..., got ..." messages. Whole numbers are told apart from
// others because an Int field takes 2 but refuses 2.0.
const char* Describe(const json& v) {
    switch (v.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "true or false";
        case json::value_t::string:
            return "a string";
        case json::value_t::array:
            return "an array";
        case json::value_t::object:
            return "an object";
        case json::value_t::number_float:
            return "a number";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            return "a whole number";
        default:
            return "something else";
    }
}

// A number as written, or infinity for a whole number beyond int64 (it would wrap).
double AsDouble(const json& v) {
    // The parser stores non-negative whole numbers as unsigned, so 9223372036854775808 arrives
    // here intact. As infinity it then fails a check against any finite upper bound, before anyone
    // reads it as int64.
    if (v.is_number_unsigned() &&
        v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        return std::numeric_limits<double>::infinity();
    }
    return v.get<double>();
}

bool InRange(double x, double lo, double hi) {
    return x >= lo && x <= hi;  // false for NaN and for a number beyond the bounds
}

// A bound as a reader writes it: whole numbers in full, others to 9 digits.
std::string Figure(double x) {
    // Both forms fit the buffer: a whole number below 1e16 needs at most 16 digits and a sign, and
    // nine significant digits with an exponent need about as many. 5 becomes "5" and 0.25 stays
    // "0.25".
    char text[32];
    if (x == std::floor(x) && std::fabs(x) < 1e16) {
        std::snprintf(text, sizeof text, "%.0f", x);
    } else {
        std::snprintf(text, sizeof text, "%.9g", x);
    }
    return text;
}

std::string OutOfRange(const json& v, double lo, double hi, const std::string& unit) {
    // A whole number is dumped from the JSON so that its digits stay exact; through a double,
    // large ones would be rounded. The result reads like "12 is out of range 0..10 (unit: m)".
    const std::string written = v.is_number_integer() ? v.dump() : Figure(v.get<double>());
    return written + " is out of range " + Figure(lo) + ".." + Figure(hi) +
           (unit.empty() ? "" : " (unit: " + unit + ")");
}

// The two failures are kept apart because they are reported differently: a wrong shape says what
// was expected, an out-of-range number is quoted with its bounds.
enum class Read { Ok, WrongShape, OutOfRange };

// `lo`..`hi` numbers into `out`; the first one out of [min, max] is kept in `*bad`.
Read Numbers(const json& v, size_t lo, size_t hi, float* out, double min, double max,
             const json** bad) {
    if (!v.is_array() || v.size() < lo || v.size() > hi) return Read::WrongShape;
    // The types are checked in a pass of their own, so a wrong shape writes nothing to `out` and
    // wins over a range error: with a maximum of 1, [500, "x"] is WrongShape. In the second pass,
    // numbers before the bad one have already been written.
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return Read::WrongShape;
    }
    for (size_t i = 0; i < v.size(); ++i) {
        const double x = AsDouble(v[i]);
        if (!InRange(x, min, max)) {
            *bad = &v[i];
            return Read::OutOfRange;
        }
        out[i] = static_cast<float>(x);
    }
    return Read::Ok;
}

constexpr double kFloatMax = std::numeric_limits<float>::max();

// A pose: numbers that fit a float (1e39 would be infinite).
bool Numbers(const json& v, size_t lo, size_t hi, float* out) {
    const json* bad = nullptr;
    return Numbers(v, lo, hi, out, -kFloatMax, kFloatMax, &bad) == Read::Ok;
}

// Keys beginning with '_' are notes for whoever edits the file ("_comment"); they mean nothing.
bool IsNote(const std::string& key) {
    return !key.empty() && key[0] == '_';
}

// A key missing from this list is reported as unknown, so a new object property has to be added
// here as well as where it is read.
const char* const kObjectKeys[] = {"name",     "tag",      "layer", "active",     "parent",
                                   "position", "rotation", "scale", "components", "children",
                                   "prefab",   "template", "model", "overrides"};
// ApplyOverrides takes a key outside this list as the name of a component type.
const char* const kOverrideKeys[] = {"name",     "tag",      "layer", "active",
                                     "position", "rotation", "scale"};

}  // namespace

// The state of one load, shared by the prefabs it pulls in. It holds references to the caller's
// scene and result, so it must not outlive the call that made it.
struct SceneLoader::Context {
    Scene& scene;
    SceneLoadResult& result;
    const ComponentRegistry& registry;
    AssetCache& assets;
    const std::map<std::string, Template, std::less<>>& templates;
    const std::map<std::string, PrefabTemplate, std::less<>>& prefabTemplates;
    // ApplyField appends to this; ResolveReferences handles the tail from a given index and cuts
    // it off.
    std::vector<PendingRef> refs;
    std::vector<std::string> files;  // prefabs being built, outermost first
    int depth = 0;                   // objects being built, one inside the next
    size_t objects = 0;              // objects the files have asked for so far
    // Set when the object limit is passed, so that the problem is reported once and later entries
    // return at once.
    bool tooMany = false;

    void Problem(const Where& w, std::string field, std::string message, int line = 0) {
        result.problems.push_back({w.file, w.object, std::move(field), std::move(message), line});
    }
    // The cache has logged it and a placeholder stands in; the scene itself is sound.
    void MissingAsset(const Where& w, std::string field, const std::string& path) {
        result.missingAssets.push_back({w.file, w.object, std::move(field),
                                        "cannot read '" + path + "'; a placeholder stands in"});
    }

    bool CheckFile(const SceneFile& file);
    void BuildObjects(const SceneFile& file, const json& list, Transform* parent,
                      const std::shared_ptr<Scope>& scope, std::vector<Ref<GameObject>>* roots);
    GameObject* BuildObject(const std::string& file, const json& o, Transform* parent,
                            const std::string& parentPath, const std::shared_ptr<Scope>& scope,
                            bool topLevel);
    GameObject* BuildObjectIn(const std::string& file, const json& o, Transform* parent,
                              const std::string& parentPath, const std::shared_ptr<Scope>& scope,
                              bool topLevel, Where& w);
    GameObject* MakeInstance(const Where& w, const json& o, Transform* parent);
    GameObject* InstantiatePrefab(const Where& w, const std::string& path, Transform* parent);
    void ApplyObjectProperties(const Where& w, GameObject& g, const json& o);
    void ApplyOverrides(const Where& w, GameObject& root, const json& overrides,
                        const std::shared_ptr<Scope>& scope);
    void AddComponent(const Where& w, GameObject& g, const json& c,
                      const std::shared_ptr<Scope>& scope);
    void ApplyFields(const Where& w, Component& c, const ComponentTypeInfo& type, const json& c_,
                     const std::shared_ptr<Scope>& scope, bool allowType);
    void ApplyField(const Where& w, Component& c, const FieldInfo& f, const std::string& label,
                    const json& v, const std::shared_ptr<Scope>& scope);
    // A value of any field but a reference into `value`; false once its problem is reported.
    bool ReadValue(const Where& w, const FieldInfo& f, const std::string& label, const json& v,
                   FieldValue& value);
    bool ReadList(const Where& w, const FieldInfo& f, const std::string& label, const json& v,
                  FieldValue& value);
    // The references asked for since `first`; the rest wait.
    void ResolveReferences(size_t first = 0);
};

SceneLoader::SceneLoader(const ComponentRegistry& registry, AssetCache& assets)
    : registry_(registry), assets_(assets) {}
SceneLoader::~SceneLoader() = default;

void SceneLoader::AddTemplate(std::string name, Template build) {
    // Adding a name again replaces the earlier template.
    templates_[std::move(name)] = std::move(build);
}

// Looks only among code templates; names added with a prefab path are not found here. The pointer
// leads into the map, so adding the same name again changes what it points at.
const Template* SceneLoader::FindTemplate(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : &it->second;
}

void SceneLoader::AddTemplate(std::string name, std::string prefabPath, Finish finish) {
    // A name registered both ways is built from the prefab, because MakeInstance looks in this map
    // first.
    prefabTemplates_[std::move(name)] = {std::move(prefabPath), std::move(finish)};
}

SceneLoadResult SceneLoader::Load(Scene& scene, std::string_view path) {
    return LoadFile(scene, *assets_.GetScene(path));
}

SceneLoadResult SceneLoader::Check(std::string_view path) {
    Scene scratch;
    // Never closed: every wake waits, and the scratch goes with none of its components woken.
    scratch.BeginBuild();
    SceneLoadResult result = Load(scratch, path);
    // The roots refer to objects of `scratch`, which is destroyed on return, so only the problems
    // and missing assets are handed back.
    result.roots.clear();
    return result;
}

SceneLoadResult SceneLoader::LoadText(Scene& scene, std::string_view text,
                                      std::string_view fileName) {
    return LoadFile(scene, *SceneFile::Parse(std::string(fileName), std::string(text)));
}

SceneLoadResult SceneLoader::Instantiate(Scene& scene, std::string_view prefabPath,
                                         Transform* parent) {
    SceneLoadResult result;
    // The list of open files starts empty here, unlike in LoadFile: InstantiatePrefab adds the
    // path itself, and with the path already listed it would refuse the prefab as containing
    // itself.
    Context ctx{scene, result, registry_, assets_, templates_, prefabTemplates_, {}, {}};
    {
        Scene::BuildScope build(scene);
        const std::string path(prefabPath);
        // On failure the roots stay empty and the problems say why.
        if (GameObject* root = ctx.InstantiatePrefab({path, ""}, path, parent)) {
            result.roots.emplace_back(root);
        }
        // Has to run before the build scope closes, or components would wake with their references
        // still unset.
        ctx.ResolveReferences();
    }
    return result;
}

SceneLoadResult SceneLoader::LoadFile(Scene& scene, const SceneFile& file) {
    SceneLoadResult result;
    // The scene's own path opens the list of open files, so a prefab entry that names this same
    // file is refused instead of recursing.
    Context ctx{scene, result, registry_, assets_, templates_, prefabTemplates_, {}, {file.path}};
    // An unusable file returns here, before anything is created in the scene.
    if (!ctx.CheckFile(file)) return result;
    {
        // Components wake after every field and reference is in place.
        Scene::BuildScope build(scene);
        auto scope = std::make_shared<Scope>();
        ctx.BuildObjects(file, file.doc["objects"], nullptr, scope, &result.roots);
        ctx.ResolveReferences();
    }
    return result;
}

// False means the file cannot be used at all: it failed to parse or has no "objects" array. An
// unknown top-level key is only reported, and the load goes on.
bool SceneLoader::Context::CheckFile(const SceneFile& file) {
    Where w{file.path, ""};
    if (!file.error.empty()) {
        Problem(w, "", file.error, file.errorLine);
        return false;
    }
    if (!file.doc.is_object() || !file.doc.contains("objects") || !file.doc["objects"].is_array()) {
        Problem(w, "", "expected an object with an \"objects\" array");
        return false;
    }
    for (const auto& [key, value] : file.doc.items()) {
        // "format" and "version" are accepted as keys, but their values are not looked at here.
        if (key != "objects" && key != "format" && key != "version" && !IsNote(key)) {
            Problem(w, key, "unknown key");
        }
    }
    return true;
}

void SceneLoader::Context::BuildObjects(const SceneFile& file, const json& list, Transform* parent,
                                        const std::shared_ptr<Scope>& scope,
                                        std::vector<Ref<GameObject>>* roots) {
    for (const json& o : list) {
        GameObject* g = BuildObject(file.path, o, parent, "", scope, true);
        // An entry that named a "parent" hangs below another object by now, so it is not a root.
        if (g && roots && !g->transform().parent()) roots->emplace_back(g);
    }
}

GameObject* SceneLoader::Context::BuildObject(const std::string& file, const json& o,
                                              Transform* parent, const std::string& parentPath,
                                              const std::shared_ptr<Scope>& scope, bool topLevel) {
    Where w{file, parentPath};
    // Prefabs inside prefabs multiply: the count and the depth are capped over all files.
    if (tooMany) return nullptr;
    // Counted before the entry is examined, so malformed entries use up the limit too. A prefab
    // instance counts twice, once for the entry that asks for it and once for the prefab's own
    // root; the nodes of a model are not counted.
    if (++objects > SceneLoader::kMaxObjects) {
        tooMany = true;
        Problem(w, "",
                "the scene instances more than " + std::to_string(SceneLoader::kMaxObjects) +
                    " objects; the rest is left out");
        return nullptr;
    }
    // Unlike the object limit, this stops only the branch that is too deep; shallower siblings are
    // still built. Prefabs share the counter, so nesting adds up across files.
    if (depth >= SceneLoader::kMaxDepth) {
        Problem(w, "",
                "objects nest more than " + std::to_string(SceneLoader::kMaxDepth) +
                    " deep; what lies deeper is left out");
        return nullptr;
    }
    // The counter is kept here because BuildObjectIn can return early, and the decrement must
    // follow on every path.
    ++depth;
    GameObject* built = BuildObjectIn(file, o, parent, parentPath, scope, topLevel, w);
    --depth;
    return built;
}

// Returns null only for an entry that is not a JSON object; any other entry yields an object, with
// its problems reported. The steps depend on their order: the parent is needed to create the
// object, the final name to register it, and the object itself to receive overrides, components
// and children. `w` is filled in with the object's path along the way.
GameObject* SceneLoader::Context::BuildObjectIn(const std::string& file, const json& o,
                                                Transform* parent, const std::string& parentPath,
                                                const std::shared_ptr<Scope>& scope, bool topLevel,
                                                Where& w) {
    if (!o.is_object()) {
        Problem(w, "", std::string("expected an object, got ") + Describe(o));
        return nullptr;
    }
    std::string name = "GameObject";
    if (o.contains("name")) {
        if (o["name"].is_string() && !o["name"].get<std::string>().empty()) {
            name = o["name"].get<std::string>();
        } else {
            Problem(w, "name", "expected a non-empty string");
        }
    }
    // A provisional path for problems found before the object exists. It is worked out again
    // below, because an instance without a "name" goes by the name it was built with.
    w.object = parentPath.empty() ? name : parentPath + "/" + name;
    for (const auto& [key, value] : o.items()) {
        bool known = IsNote(key);
        for (const char* k : kObjectKeys) known = known || key == k;
        if (!known) Problem(w, key, "unknown key");
    }
    if (o.contains("parent")) {
        const json& p = o["parent"];
        std::vector<ScenePath::Step> steps;
        GameObject* found = nullptr;
        if (!topLevel) {
            Problem(w, "parent", "only top-level objects name a parent; this one is a child");
        } else if (!p.is_string() || !ScenePath::Split(p.get<std::string>(), steps) ||
                   steps.empty()) {
            Problem(w, "parent", "expected an object path");
        } else if (GameObject* first = scope->Find(steps.front())) {
            // The first step was used up by Find, so the walk starts at step 1: for the steps Car
            // and Body, Find gives Car and Walk goes on to Body. Scope holds only entries already
            // built, which is why a parent has to come earlier in the file.
            Transform* t = ScenePath::Walk(first->transform(), steps, 1);
            found = t ? &t->gameObject() : nullptr;
        }
        if (p.is_string() && !found && topLevel && !steps.empty()) {
            Problem(w, "parent", "no object '" + p.get<std::string>() + "' earlier in the file");
        }
        // A parent that was not found leaves the object under the one passed in, so the object is
        // still built.
        if (found) parent = &found->transform();
    }
    // Each test adds 0 or 1. With several present the problem is reported, and MakeInstance goes
    // by the first it finds in the order prefab, template, model.
    int kinds = o.contains("prefab") + o.contains("template") + o.contains("model");
    if (kinds > 1) Problem(w, "", "an object is one of prefab, template or model, not several");
    GameObject* g = kinds > 0 ? MakeInstance(w, o, parent) : nullptr;
    const bool instance = g != nullptr;
    // An instance that could not be made leaves an empty object, so paths through it hold.
    if (!g) g = &scene.CreateObject(name, parent);
    // An instance keeps the name it was built with unless the entry has a "name" key.
    if (!instance || o.contains("name")) g->SetName(name);
    w.object = parentPath.empty() ? g->name() : parentPath + "/" + g->name();
    // Applied after the instance is built, so the entry's values replace those of the prefab's
    // root.
    ApplyObjectProperties(w, *g, o);
    // Registered only under the final name, which later entries use in "parent" and in references.
    // Children are left out, as paths reach them through their top-level object.
    if (topLevel) scope->Add(g->name(), *g);
    // When an instance was asked for but could not be made, its overrides are skipped without a
    // word, since the failure has its own problem.
    if (o.contains("overrides") && (instance || kinds == 0)) {
        if (!instance) {
            Problem(w, "overrides", "only prefab, template and model instances take overrides");
        } else {
            ApplyOverrides(w, *g, o["overrides"], scope);
        }
    }
    if (o.contains("components")) {
        if (!o["components"].is_array()) {
            Problem(w, "components", "expected an array");
        } else {
            for (const json& c : o["components"]) AddComponent(w, *g, c, scope);
        }
    }
    if (o.contains("children")) {
        if (!o["children"].is_array()) {
            Problem(w, "children", "expected an array");
        } else {
            for (const json& c : o["children"]) {
                BuildObject(file, c, &g->transform(), w.object, scope, false);
            }
        }
    }
    return g;
}

// Null means no instance could be made and tells BuildObjectIn to create an empty object instead.
// The caller makes sure that at least one of the three keys is present, so the model branch can
// read its key without a test.
GameObject* SceneLoader::Context::MakeInstance(const Where& w, const json& o, Transform* parent) {
    if (o.contains("prefab")) {
        if (!o["prefab"].is_string()) {
            Problem(w, "prefab", "expected a file path");
            return nullptr;
        }
        return InstantiatePrefab(w, o["prefab"].get<std::string>(), parent);
    }
    if (o.contains("template")) {
        const json& t = o["template"];
        // A value that is not a string matches neither map and ends in the "expected a template
        // name" problem below.
        auto made =
            t.is_string() ? prefabTemplates.find(t.get<std::string>()) : prefabTemplates.end();
        if (made != prefabTemplates.end()) {
            // The prefab's own references are whole once it is built: resolve them for the
            // code that finishes it.
            const size_t first = refs.size();
            GameObject* root = InstantiatePrefab(w, made->second.path, parent);
            // Entries before `first` come from the files around this one and may point at objects
            // that are not built yet, so they stay queued.
            ResolveReferences(first);
            if (root && made->second.finish) made->second.finish(scene, *root);
            return root;
        }
        auto it = t.is_string() ? templates.find(t.get<std::string>()) : templates.end();
        if (it == templates.end()) {
            Problem(w, "template",
                    t.is_string() ? "no code template '" + t.get<std::string>() + "'"
                                  : "expected a template name");
            return nullptr;
        }
        GameObject& root = scene.Instantiate(it->second);
        if (parent) root.transform().SetParent(parent, false);
        return &root;
    }
    const json& m = o["model"];
    if (!m.is_string()) {
        Problem(w, "model", "expected a glTF file path");
        return nullptr;
    }
    std::shared_ptr<const Model> model = assets.GetModel(m.get<std::string>());
    // A placeholder is instantiated all the same, and the failure is listed under missing assets
    // instead of problems.
    if (model->placeholder) {
        MissingAsset(w, "model", m.get<std::string>());
    }
    // The empty name lets a model with a single root keep its node's name; BuildObjectIn renames
    // it if the entry asks for that.
    return &InstantiateModel(scene, *model, "", parent);
}

GameObject* SceneLoader::Context::InstantiatePrefab(const Where& w, const std::string& path,
                                                    Transform* parent) {
    // If a prefab A contains B and B asks for A, the list holds A and B, and the second A is
    // refused. Two A instances side by side are fine, since each path is removed after its build.
    for (const std::string& f : files) {
        if (f == path) {
            Problem(w, "prefab", "'" + path + "' contains itself");
            return nullptr;
        }
    }
    // Held until the build is over, because `list` and the entries walked below refer into this
    // document.
    std::shared_ptr<const SceneFile> file = assets.GetScene(path);
    if (!CheckFile(*file)) {
        // Tell where the broken prefab was asked for, too.
        Problem(w, "prefab", "cannot use '" + path + "'");
        return nullptr;
    }
    const json& list = file->doc["objects"];
    // Callers get one object back to parent, rename and override, so none or several cannot be
    // used.
    if (list.size() != 1) {
        Problem({path, ""}, "objects", "a prefab has exactly one top-level object");
        return nullptr;
    }
    // Nothing may return between this and the pop_back, or later instances of this prefab would be
    // refused as containing themselves.
    files.push_back(path);
    // References inside the prefab start from its own root, whatever the instance is called.
    auto scope = std::make_shared<Scope>();
    GameObject* root = BuildObject(path, list[0], parent, "", scope, true);
    files.pop_back();
    return root;
}

// Serves both file entries and overrides. Each key stands alone: a missing one leaves the current
// value, and a bad one is reported and does the same. "name" is not handled here, so both callers
// set it themselves.
void SceneLoader::Context::ApplyObjectProperties(const Where& w, GameObject& g, const json& o) {
    if (o.contains("tag")) {
        if (o["tag"].is_string()) {
            g.SetTag(o["tag"].get<std::string>());
        } else {
            Problem(w, "tag", "expected a string");
        }
    }
    if (o.contains("layer")) {
        const json& l = o["layer"];
        // Stays -1 for a value that is neither a string nor a whole number in range, such as true
        // or 2.0, which leads to the problem below.
        int layer = -1;
        if (l.is_string()) layer = Layers::NameToLayer(l.get<std::string>());
        // Read wide, so 4294967296 does not wrap to layer 0.
        if (l.is_number_integer() && InRange(AsDouble(l), 0, Layers::kCount - 1)) {
            layer = static_cast<int>(l.get<int64_t>());
        }
        if (layer < 0 || layer >= Layers::kCount) {
            Problem(w, "layer",
                    l.is_string() ? "no layer named '" + l.get<std::string>() + "'"
                                  : "expected a layer name or 0..31");
        } else {
            g.SetLayer(layer);
        }
    }
    // Shared by the three vectors; it is read only after Numbers has filled all three parts.
    float v[3];
    Transform& t = g.transform();
    if (o.contains("position")) {
        if (Numbers(o["position"], 3, 3, v)) {
            t.SetLocalPosition({v[0], v[1], v[2]});
        } else {
            Problem(w, "position", "expected an array of 3 numbers (m)");
        }
    }
    if (o.contains("rotation")) {
        if (Numbers(o["rotation"], 3, 3, v)) {
            t.SetLocalEulerAngles({v[0], v[1], v[2]});
        } else {
            Problem(w, "rotation", "expected an array of 3 Euler angles (degrees)");
        }
    }
    if (o.contains("scale")) {
        if (Numbers(o["scale"], 3, 3, v)) {
            t.SetLocalScale({v[0], v[1], v[2]});
        } else {
            Problem(w, "scale", "expected an array of 3 numbers");
        }
    }
    if (o.contains("active")) {
        if (o["active"].is_boolean()) {
            g.SetActive(o["active"].get<bool>());
        } else {
            Problem(w, "active", "expected true or false");
        }
    }
}

// Each key is a path from the instance's root and each value holds object properties and component
// fields. A bad path or value is reported and skipped, and the rest still apply.
void SceneLoader::Context::ApplyOverrides(const Where& w, GameObject& root, const json& overrides,
                                          const std::shared_ptr<Scope>& scope) {
    if (!overrides.is_object()) {
        Problem(w, "overrides", "expected an object of paths");
        return;
    }
    for (const auto& [path, change] : overrides.items()) {
        // Problems are reported under the overridden object's own path, so "Body" on the instance
        // "Car" shows as "Car/Body".
        Where at{w.file, path.empty() ? w.object : w.object + "/" + path};
        std::vector<ScenePath::Step> steps;
        Transform* t =
            ScenePath::Split(path, steps) ? ScenePath::Walk(root.transform(), steps) : nullptr;
        if (!t) {
            Problem(at, "overrides", "the instance has no object '" + path + "'");
            continue;
        }
        if (!change.is_object()) {
            Problem(at, "overrides", "expected an object");
            continue;
        }
        GameObject& g = t->gameObject();
        // Plain properties are collected here and applied in one go after the component fields,
        // through the same code that file entries use.
        json properties = json::object();
        for (const auto& [key, value] : change.items()) {
            if (IsNote(key)) continue;
            bool property = false;
            for (const char* k : kOverrideKeys) property = property || key == k;
            if (property) {
                properties[key] = value;
                continue;
            }
            const ComponentTypeInfo* type = registry.Find(key);
            if (!type) {
                Problem(at, key, "unknown component");
                continue;
            }
            Component* target = nullptr;
            // Takes the first component of the type; when an object has two of them, the second is
            // not reached by overrides.
            for (const auto& c : g.components()) {
                if (registry.Find(*c) == type) {
                    target = c.get();
                    break;
                }
            }
            if (!target) {
                // Overrides change components that are there and do not add new ones.
                Problem(at, key, "the object has no " + key + " to override");
            } else if (!value.is_object()) {
                Problem(at, key, "expected an object of fields");
            } else {
                // With false, a "component" key is looked up as a field like any other, since the
                // type is already given by the override's key.
                ApplyFields(at, *target, *type, value, scope, false);
            }
        }
        // Set here because ApplyObjectProperties does not read the name.
        if (properties.contains("name")) {
            if (properties["name"].is_string()) {
                g.SetName(properties["name"].get<std::string>());
            } else {
                Problem(at, "name", "expected a string");
            }
        }
        ApplyObjectProperties(at, g, properties);
    }
}

void SceneLoader::Context::AddComponent(const Where& w, GameObject& g, const json& c,
                                        const std::shared_ptr<Scope>& scope) {
    if (!c.is_object() || !c.contains("component") || !c["component"].is_string()) {
        Problem(w, "components", "expected {\"component\": \"Name\", fields...}");
        return;
    }
    const std::string type = c["component"].get<std::string>();
    const ComponentTypeInfo* info = registry.Find(type);
    if (!info) {
        Problem(w, type, "unknown component");
        return;
    }
    // The component is attached before its fields are read, so it stays on the object, with its
    // defaults, even when some fields are refused.
    ApplyFields(w, info->add(g), *info, c, scope, true);
}

// Fields are applied one by one in file order, and a bad one does not hold back the others.
// `allowType` skips the "component" key that names the type in a components entry.
void SceneLoader::Context::ApplyFields(const Where& w, Component& c, const ComponentTypeInfo& type,
                                       const json& fields, const std::shared_ptr<Scope>& scope,
                                       bool allowType) {
    for (const auto& [key, value] : fields.items()) {
        if ((allowType && key == "component") || IsNote(key)) continue;
        const std::string label = type.name + "." + key;
        // Handled ahead of the field lookup, so a registered field called "enabled" could not be
        // set from a file.
        if (key == "enabled") {
            if (value.is_boolean()) {
                c.SetEnabled(value.get<bool>());
            } else {
                Problem(w, label, std::string("expected true or false, got ") + Describe(value));
            }
            continue;
        }
        const FieldInfo* f = type.FindField(key);
        if (!f) {
            Problem(w, label, "unknown field");
            continue;
        }
        ApplyField(w, c, *f, label, value, scope);
    }
}

void SceneLoader::Context::ApplyField(const Where& w, Component& c, const FieldInfo& f,
                                      const std::string& label, const json& v,
                                      const std::shared_ptr<Scope>& scope) {
    if (f.type == FieldType::Reference) {
        // A null reference skips the queue and is set to nullptr below. Any other waits, because
        // its target may come later in the file.
        if (!v.is_null()) {
            if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string() ||
                (v.contains("component") && !v["component"].is_string())) {
                Problem(w, label,
                        std::string("expected ") + FieldTypeName(f.type) + ", got " + Describe(v));
                return;
            }
            std::string component =
                v.contains("component") ? v["component"].get<std::string>() : "";
            refs.push_back({scope, &c, &f, v["ref"].get<std::string>(), component, w, label});
            return;
        }
    }
    FieldValue value;
    if (f.type == FieldType::Reference) {
        value = static_cast<Object*>(nullptr);
    } else if (!ReadValue(w, f, label, v, value)) {
        return;
    }
    // The setter has the last word: a value of the right JSON type can still be refused here.
    if (!f.set(c, value)) Problem(w, label, "the value does not fit this field");
}

bool SceneLoader::Context::ReadList(const Where& w, const FieldInfo& f, const std::string& label,
                                    const json& v, FieldValue& value) {
    if (!v.is_array()) {
        Problem(w, label,
                std::string("expected ") + FieldTypeName(f.type) + ", got " + Describe(v));
        return false;
    }
    // A list is taken whole or not at all. The loop carries on after a bad entry so that one load
    // reports them all, but `value` is assigned only when every entry was good.
    FieldRows rows;
    bool good = true;
    for (size_t i = 0; i < v.size(); ++i) {
        const std::string at = label + "[" + std::to_string(i) + "]";
        const json& entry = v[i];
        if (!entry.is_object()) {
            Problem(w, at, std::string("expected an object of fields, got ") + Describe(entry));
            good = false;
            continue;
        }
        // newEntry supplies the starting values, so keys the entry leaves out keep them. row[k]
        // depends on it giving one value per entry field, in the order of entryFields.
        std::vector<FieldValue> row = f.newEntry();
        for (const auto& [key, item] : entry.items()) {
            if (IsNote(key)) continue;
            // Reaching the size of entryFields means that no field has this key.
            size_t k = 0;
            while (k < f.entryFields.size() && f.entryFields[k].name != key) ++k;
            if (k == f.entryFields.size()) {
                Problem(w, at + "." + key, "unknown field");
                good = false;
            } else if (!ReadValue(w, f.entryFields[k], at + "." + key, item, row[k])) {
                good = false;
            }
        }
        rows.entries.push_back(std::move(row));
    }
    if (good) value = FieldList(std::move(rows));
    return good;
}

// Failure takes two forms: `good` turns false for the wrong type, and `bad` points at a number
// outside the field's range. Both are reported at the end, while enums, lists and unknown asset
// kinds report their own and return early. `value` is assigned only for input that passed.
bool SceneLoader::Context::ReadValue(const Where& w, const FieldInfo& f, const std::string& label,
                                     const json& v, FieldValue& value) {
    // The last part starts at 1 so that a colour with three numbers is opaque: [0.2, 0.4, 0.6]
    // reads as alpha 1.
    float n[4] = {0, 0, 0, 1};
    bool good = true;
    const json* bad = nullptr;
    // Numbers, whole or not, and the parts of vectors and colours must lie in the field's range.
    auto numbers = [&](size_t lo, size_t hi) {
        const Read read = Numbers(v, lo, hi, n, f.min, f.max, &bad);
        good = read != Read::WrongShape;
        return read == Read::Ok;
    };
    switch (f.type) {
        case FieldType::Bool:
            good = v.is_boolean();
            if (good) value = v.get<bool>();
            break;
        case FieldType::Int:
            good = v.is_number_integer();
            // Checked before the int64 is read, so a whole number too large for it is refused when
            // the field's maximum is finite.
            if (good && !InRange(AsDouble(v), f.min, f.max)) bad = &v;
            if (good && !bad) value = v.get<int64_t>();
            break;
        case FieldType::Float:
            good = v.is_number();
            if (good && !InRange(AsDouble(v), f.min, f.max)) bad = &v;
            if (good && !bad) value = static_cast<float>(v.get<double>());
            break;
        case FieldType::String:
            good = v.is_string();
            if (good) value = v.get<std::string>();
            break;
        case FieldType::Vector2:
            if (numbers(2, 2)) value = Vector2(n[0], n[1]);
            break;
        case FieldType::Vector3:
            if (numbers(3, 3)) value = Vector3(n[0], n[1], n[2]);
            break;
        case FieldType::Color:
            if (numbers(3, 4)) value = Color(n[0], n[1], n[2], n[3]);
            break;
        case FieldType::Enum: {
            good = false;
            if (v.is_string()) {
                for (size_t i = 0; i < f.enumNames.size(); ++i) {
                    if (f.enumNames[i] == v.get<std::string>()) {
                        // The stored value is the position in enumNames: with the names Low and
                        // High, "High" reads as 1.
                        value = static_cast<int64_t>(i);
                        good = true;
                    }
                }
                // A string that matches nothing gets a problem listing the valid names; a value
                // that is not a string falls through to the general one.
                if (!good) {
                    std::string names;
                    for (const std::string& e : f.enumNames)
                        names += (names.empty() ? "" : ", ") + e;
                    Problem(w, label, "'" + v.get<std::string>() + "' is not one of " + names);
                    return false;
                }
            }
            break;
        }
        // Only a list entry can bring a reference here, as ApplyField deals with a component's
        // own. It is refused, so list entries cannot hold references.
        case FieldType::Reference:
            good = false;  // read by ApplyField
            break;
        case FieldType::List:
            return ReadList(w, f, label, v, value);
        case FieldType::Asset: {
            // Null is a valid value that stores an empty pointer.
            if (v.is_null()) {
                value = std::shared_ptr<const void>();
                break;
            }
            if (!v.is_string()) {
                good = false;
                break;
            }
            std::shared_ptr<const void> asset = assets.Get(f.kind, v.get<std::string>());
            // Null here means the kind is unknown. An asset that could not be read comes as a
            // placeholder instead, which is noted as missing and still assigned.
            if (!asset) {
                Problem(w, label, "no asset kind '" + f.kind + "'");
                return false;
            }
            if (assets.IsPlaceholder(asset.get())) MissingAsset(w, label, v.get<std::string>());
            value = asset;
            break;
        }
    }
    if (!good) {
        Problem(w, label,
                std::string("expected ") + FieldTypeName(f.type) + ", got " + Describe(v) +
                    (f.unit.empty() ? "" : " (unit: " + f.unit + ")"));
        return false;
    }
    if (bad) {
        Problem(w, label, OutOfRange(*bad, f.min, f.max, f.unit));
        return false;
    }
    return true;
}

// Expects the objects that the queued paths name to be built already, and has to run before the
// build scope closes. A reference that cannot be set is reported, and the others still go through.
void SceneLoader::Context::ResolveReferences(size_t first) {
    for (size_t i = first; i < refs.size(); ++i) {
        PendingRef& r = refs[i];
        Component* owner = r.owner.get();
        if (!owner) continue;  // destroyed by its own object's template meanwhile
        std::vector<ScenePath::Step> steps;
        GameObject* target = nullptr;
        if (ScenePath::Split(r.path, steps) && !steps.empty()) {
            // This `first` is the object the path starts from and hides the index parameter only
            // inside the if; the erase at the end uses the index.
            if (GameObject* first = r.scope->Find(steps.front())) {
                Transform* t = ScenePath::Walk(first->transform(), steps, 1);
                target = t ? &t->gameObject() : nullptr;
            }
        }
        if (!target) {
            Problem(r.where, r.label, "no object '" + r.path + "' to refer to");
            continue;
        }
        bool set = false;
        // These two kinds are taken straight from the target; other kinds are searched for among
        // its components.
        if (r.field->kind == "GameObject") {
            set = r.field->set(*owner, static_cast<Object*>(target));
        } else if (r.field->kind == "Transform") {
            set = r.field->set(*owner, static_cast<Object*>(&target->transform()));
        } else {
            const ComponentTypeInfo* wanted =
                r.component.empty() ? nullptr : registry.Find(r.component);
            if (!r.component.empty() && !wanted) {
                Problem(r.where, r.label, "unknown component '" + r.component + "'");
                continue;
            }
            for (const auto& c : target->components()) {
                if (wanted && registry.Find(*c) != wanted) continue;
                // The setter decides whether a component fits the field, so the first one it
                // accepts wins. When the file names a component type, others are passed over
                // before they are tried.
                if (r.field->set(*owner, static_cast<Object*>(c.get()))) {
                    set = true;
                    break;
                }
            }
        }
        if (!set) {
            Problem(r.where, r.label, "'" + r.path + "' has no " + r.field->kind);
        }
    }
    // Drops failed entries too, so none is tried twice. The queue is back to `first` entries,
    // which keeps the indexes held by enclosing MakeInstance calls valid.
    refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(first), refs.end());
}

}  // namespace sawari
