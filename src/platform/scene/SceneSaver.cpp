/*
 * Turns a live scene into JSON text that holds mostly what differs from the defaults. SaveScene
 * builds a Saver, whose constructor gathers the parentless objects and names the path of
 * everything below them. Save then recurses through objects, components and field values into one
 * ordered JSON tree, looking up those paths whenever a field refers to another object. Pretty
 * prints the tree. An unregistered component or an asset without a path is reported as a problem
 * and skipped, while the rest is still written.
 */
#include "platform/scene/SceneSaver.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetCache.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Layers.h"
#include "platform/core/Scene.h"

namespace sawari {

using json = nlohmann::ordered_json;

namespace {

// The shortest text that reads back as the same float, so 0.1f is written 0.1.
json Number(float f) {
    if (f == 0) return 0.0;  // no "-0"
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    // JSON numbers are doubles here: casting 0.1f directly would print 0.10000000149011612, while
    // parsing the short text "0.1" gives the double that prints as 0.1. to_chars adds no
    // terminator, hence the explicit end.
    return std::stod(std::string(buf, end));
}
json Array(std::initializer_list<float> values) {
    json a = json::array();
    for (float v : values) a.push_back(Number(v));
    return a;
}
// Euler angles read back from a rotation carry float noise; a ten-thousandth of a degree is
// far below what anyone places by hand.
float Tidy(float degrees) {
    float r = std::round(degrees * 1e4f) / 1e4f;
    // Rounding can reach a full turn: 359.99997 becomes 360, which wraps to 0 and so counts as no
    // rotation.
    return r >= 360.0f ? r - 360.0f : r;
}

// Like dump(2), but an array of plain values stays on one line: [0.0, 2.2, 0.0].
void Pretty(const json& j, int indent, std::string& out) {
    const std::string pad(static_cast<size_t>(indent) + 2, ' ');
    if (j.is_object() && !j.empty()) {
        out += "{\n";
        size_t i = 0;
        for (const auto& [key, value] : j.items()) {
            // Dumping the key as a JSON string adds its quotes and escapes.
            out += pad + json(key).dump() + ": ";
            Pretty(value, indent + 2, out);
            out += ++i < j.size() ? ",\n" : "\n";
        }
        out += std::string(static_cast<size_t>(indent), ' ') + "}";
        return;
    }
    // Non-empty objects have returned already, so this separates arrays of plain values from
    // nested ones. An empty array stays flat and prints as "[]"; an empty object or a single value
    // falls through to dump().
    bool flat = j.is_array();
    for (const json& v : j) flat = flat && v.is_primitive();
    if (j.is_array() && !j.empty() && !flat) {
        out += "[\n";
        for (size_t i = 0; i < j.size(); ++i) {
            out += pad;
            Pretty(j[i], indent + 2, out);
            out += i + 1 < j.size() ? ",\n" : "\n";
        }
        out += std::string(static_cast<size_t>(indent), ' ') + "]";
        return;
    }
    if (flat) {
        out += "[";
        for (size_t i = 0; i < j.size(); ++i) out += (i ? ", " : "") + j[i].dump();
        out += "]";
        return;
    }
    out += j.dump();
}

// Serves a single save: paths are fixed in the constructor, so names and hierarchy must not change
// before Save has run.
class Saver {
public:
    Saver(const Scene& scene, const ComponentRegistry& registry, const AssetCache& assets,
          std::string file)
        : registry_(registry), assets_(assets), file_(std::move(file)) {
        for (const auto& g : scene.objects()) {
            if (!g->destroying() && !g->transform().parent()) roots_.push_back(&g->transform());
        }
        // Every path up front: references may point ahead, and a sibling's index is counted
        // once rather than searched for every object.
        NamePaths(roots_, "");
    }

    json Save(std::vector<SceneProblem>& problems) {
        problems_ = &problems;
        json list = json::array();
        for (Transform* t : roots_) list.push_back(Object(t->gameObject(), paths_[t]));
        return json{{"format", "sawari-scene"}, {"version", 1}, {"objects", std::move(list)}};
    }

private:
    // Names siblings and, depth first, all below them. Two children "Wheel" of "Car" become
    // "Car/Wheel" and "Car/Wheel[1]", the zero-based index that ScenePath::Split reads back.
    void NamePaths(const std::vector<Transform*>& siblings, const std::string& prefix) {
        std::unordered_map<std::string_view, int> seen;
        for (Transform* t : siblings) {
            if (t->gameObject().destroying()) continue;  // not written, so not counted
            const std::string& name = t->gameObject().name();
            const int index = seen[name]++;
            std::string path =
                prefix + (index == 0 ? name : name + "[" + std::to_string(index) + "]");
            NamePaths(t->children(), path + "/");
            // Moved only now, because the children's prefix above is built from it.
            paths_[t] = std::move(path);
        }
    }
    // Looks up without inserting. A transform that was never named, such as one below an object
    // being destroyed, gives the empty string, which is static so the returned reference stays
    // valid.
    const std::string& PathOf(const Transform& t) const {
        static const std::string none;
        auto it = paths_.find(&t);
        return it == paths_.end() ? none : it->second;
    }

    // Writes one object and its subtree. Keys keep the order of insertion, and a key is left out
    // when its value is the default, such as layer 0 or scale one.
    json Object(const GameObject& g, const std::string& path) {
        json o;
        o["name"] = g.name();
        if (g.tag() != "Untagged") o["tag"] = g.tag();
        if (g.layer() != 0) {
            const std::string& name = Layers::Name(g.layer());
            // A layer without a name is written as its number, so it is not lost.
            o["layer"] = name.empty() ? json(g.layer()) : json(name);
        }
        if (!g.activeSelf()) o["active"] = false;
        const Transform& t = g.transform();
        Vector3 p = t.localPosition(), e = t.localEulerAngles(), s = t.localScale();
        if (p != Vec3::zero) o["position"] = Array({p.x, p.y, p.z});
        // Rounded before the comparison, so that noise such as 0.00003 degrees becomes 0 and adds
        // no "rotation" key.
        e = {Tidy(e.x), Tidy(e.y), Tidy(e.z)};
        if (e != Vec3::zero) o["rotation"] = Array({e.x, e.y, e.z});
        if (s != Vec3::one) o["scale"] = Array({s.x, s.y, s.z});
        json components = json::array();
        for (const auto& c : g.components()) {
            // The transform is in the component list too, but its values were written above as
            // position, rotation and scale.
            if (c.get() == &g.transform()) continue;
            const ComponentTypeInfo* type = registry_.Find(*c);
            if (!type) {
                const sawari::Component& unknown = *c;
                problems_->push_back({file_, path, typeid(unknown).name(),
                                      "the component is not registered; left out"});
                continue;
            }
            components.push_back(Component(*c, *type, path));
        }
        if (!components.empty()) o["components"] = std::move(components);
        json children = json::array();
        for (Transform* child : t.children()) {
            if (child->gameObject().destroying()) continue;
            children.push_back(Object(child->gameObject(), PathOf(*child)));
        }
        if (!children.empty()) o["children"] = std::move(children);
        return o;
    }

    json Component(const sawari::Component& c, const ComponentTypeInfo& type,
                   const std::string& path) {
        json out{{"component", type.name}};
        if (!c.enabled()) out["enabled"] = false;
        const std::vector<FieldValue>& defaults = DefaultsOf(type);
        for (size_t i = 0; i < type.fields.size(); ++i) {
            const FieldInfo& f = type.fields[i];
            FieldValue v = f.get(c);
            // Defaults run parallel to type.fields. A type without makeDefault has an empty list,
            // so the bounds test fails and every field is considered for writing.
            if (i < defaults.size() && defaults[i] == v) continue;
            json j = Value(f, v, path, type.name + "." + f.name);
            // Discarded means "write no key", unlike null, which is written and records an empty
            // reference or asset.
            if (!j.is_discarded()) out[f.name] = std::move(j);
        }
        return out;
    }

    // A new component's values, read once per type.
    const std::vector<FieldValue>& DefaultsOf(const ComponentTypeInfo& type) {
        // The entry is created even when the type has no makeDefault, so later calls find the
        // empty list. References into an unordered_map survive later insertions, so returning one
        // is sound.
        auto [it, added] = defaults_.try_emplace(&type);
        if (added && type.makeDefault) {
            std::unique_ptr<sawari::Component> fresh = type.makeDefault();
            for (const FieldInfo& f : type.fields) it->second.push_back(f.get(*fresh));
        }
        return it->second;
    }

    // Chooses by the type the variant holds; f.type matters only to tell an enum from a plain
    // integer. The label serves problem messages and grows with nesting, as in
    // "Type.field[0].item".
    json Value(const FieldInfo& f, const FieldValue& v, const std::string& path,
               const std::string& label) {
        if (auto* b = std::get_if<bool>(&v)) return *b;
        if (auto* i = std::get_if<int64_t>(&v)) {
            // An enum value in range is written by name; one outside enumNames keeps its number.
            if (f.type == FieldType::Enum && *i >= 0 &&
                *i < static_cast<int64_t>(f.enumNames.size())) {
                return f.enumNames[static_cast<size_t>(*i)];
            }
            return *i;
        }
        if (auto* x = std::get_if<float>(&v)) return Number(*x);
        if (auto* s = std::get_if<std::string>(&v)) return *s;
        if (auto* a = std::get_if<Vector2>(&v)) return Array({a->x, a->y});
        if (auto* a = std::get_if<Vector3>(&v)) return Array({a->x, a->y, a->z});
        if (auto* a = std::get_if<Color>(&v)) return Array({a->r, a->g, a->b, a->a});
        if (auto* o = std::get_if<sawari::Object*>(&v)) {
            if (!*o) return nullptr;
            return Reference(**o);
        }
        if (auto* l = std::get_if<FieldList>(&v)) {
            // Each entry writes only what differs from a new entry.
            const std::vector<FieldValue> fresh = f.newEntry();
            json list = json::array();
            for (size_t e = 0; e < l->rows().entries.size(); ++e) {
                const std::vector<FieldValue>& row = l->rows().entries[e];
                json entry = json::object();
                for (size_t i = 0; i < row.size() && i < f.entryFields.size(); ++i) {
                    if (i < fresh.size() && fresh[i] == row[i]) continue;
                    const FieldInfo& item = f.entryFields[i];
                    json j = Value(item, row[i], path,
                                   label + "[" + std::to_string(e) + "]." + item.name);
                    if (!j.is_discarded()) entry[item.name] = std::move(j);
                }
                // An entry equal to a fresh one is still added, as {}, so the list keeps its
                // length and order.
                list.push_back(std::move(entry));
            }
            return list;
        }
        if (auto* a = std::get_if<std::shared_ptr<const void>>(&v)) {
            if (!*a) return nullptr;
            // The cache is asked by address for the asset's path; an empty answer means there is
            // nothing a file could name.
            std::string where = assets_.PathOf(a->get());
            if (where.empty()) {
                problems_->push_back({file_, path, label, "the asset was made in code; left out"});
                return json(json::value_t::discarded);
            }
            return where;
        }
        return nullptr;
    }

    // The target must be a GameObject or a component, as the reference cast throws otherwise. A
    // GameObject and its transform are both written as the path alone, for example {"ref":
    // "Car/Wheel[1]"}; other registered components add their type name.
    json Reference(sawari::Object& target) {
        if (auto* g = dynamic_cast<GameObject*>(&target)) return {{"ref", PathOf(g->transform())}};
        auto& c = dynamic_cast<sawari::Component&>(target);
        json r{{"ref", PathOf(c.transform())}};
        if (&c != &c.transform()) {
            if (const ComponentTypeInfo* type = registry_.Find(c)) r["component"] = type->name;
        }
        return r;
    }

    const ComponentRegistry& registry_;
    const AssetCache& assets_;
    std::string file_;
    std::vector<Transform*> roots_;
    std::unordered_map<const Transform*, std::string> paths_;
    std::unordered_map<const ComponentTypeInfo*, std::vector<FieldValue>> defaults_;
    // Borrowed from the caller and null until Save sets it, so Object and Value must run only
    // beneath Save.
    std::vector<SceneProblem>* problems_ = nullptr;
};

}  // namespace

// Returns the text and the problems together and writes nothing to disk; fileName only labels the
// problems.
SceneSaveResult SaveScene(const Scene& scene, const ComponentRegistry& registry,
                          const AssetCache& assets, std::string_view fileName) {
    SceneSaveResult result;
    Saver saver(scene, registry, assets, std::string(fileName));
    Pretty(saver.Save(result.problems), 0, result.text);
    result.text += "\n";
    return result;
}

}  // namespace sawari
