/*
 * Turns motion names into clips or blend trees read from JSON files in one folder, and keeps the
 * results by name. Find and Preload both go through Slot, which calls Load on the first request
 * and stores either the motion or the error text, so a later request for that name reads no file.
 * Load parses the file and takes either the single-clip path or the blendTree path, whose children
 * are fetched with LoadClip. Load and LoadClip leave the cache untouched and report through their
 * error argument, while Find does the logging.
 */
#include "platform/animation/AnimationLibrary.h"

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/DataRoots.h"
#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"

namespace sawari {

namespace {
namespace fs = std::filesystem;
using json = nlohmann::json;

// The name becomes part of a file path, so an empty name, a slash of either kind or a double dot
// is refused: "ride" passes, "bikes/ride" and "../ride" do not. Child names read from a blend tree
// meet the same test in LoadClip.
bool SafeName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}
}  // namespace

std::string AnimationLibrary::DefaultFolder() {
    fs::path found = FindDataFolder(fs::path("assets") / "animations");
    return found.empty() ? "assets/animations" : found.string();
}

AnimationLibrary& AnimationLibrary::Shared() {
    static AnimationLibrary library(DefaultFolder());
    return library;
}

std::shared_ptr<const AnimationClip> AnimationLibrary::LoadClip(std::string_view name,
                                                                std::string& error) const {
    if (!SafeName(name)) {
        error = "'" + std::string(name) + "' is not a motion name";
        return nullptr;
    }
    return AnimationClip::Load(folder_ + "/" + std::string(name) + ".json", error);
}

std::unique_ptr<AnimationMotion> AnimationLibrary::Load(std::string_view name,
                                                        std::string& error) const {
    if (!SafeName(name)) {
        error = "'" + std::string(name) + "' is not a motion name";
        return nullptr;
    }
    const std::string path = folder_ + "/" + std::string(name) + ".json";
    std::string text;
    if (!RegularFile::Read(path, text, error, AnimationClip::kMaxFileBytes)) {
        error = path + ": cannot be read (" + error + ")";
        return nullptr;
    }
    // With exceptions turned off a syntax error comes back as a discarded value, which has to be
    // tested before any lookup.
    json data = json::parse(text, nullptr, false);
    if (data.is_discarded()) {
        error = path + ": not valid JSON";
        return nullptr;
    }
    auto motion = std::make_unique<AnimationMotion>();
    motion->name = name;
    // The lookup runs on objects alone. Any other JSON value, like an object without "blendTree",
    // goes to AnimationClip::Parse.
    auto treeIt = data.is_object() ? data.find("blendTree") : data.end();
    if (!data.is_object() || treeIt == data.end()) {
        motion->clip = AnimationClip::Parse(data, path, error);
        if (!motion->clip) return nullptr;
        return motion;
    }
    const json& tree = *treeIt;
    // Returns a plain nullptr, so `return fail(...)` becomes the empty unique_ptr and the
    // half-built motion is dropped. The text is joined directly to "blendTree", which is why
    // callers start it with a dot or a colon.
    auto fail = [&](const std::string& what) {
        error = path + ": blendTree" + what;
        return nullptr;
    };
    if (!tree.is_object()) return fail(": expected an object");
    auto typeIt = tree.find("type");
    const std::string type =
        typeIt != tree.end() && typeIt->is_string() ? typeIt->get<std::string>() : "";
    bool twoD = type == "2D";
    if (type != "1D" && !twoD) return fail(".type: expected \"1D\" or \"2D\"");
    motion->tree.type = twoD ? BlendTree::Type::Freeform2D : BlendTree::Type::Simple1D;
    if (twoD) {
        auto p = tree.find("parameters");
        if (p == tree.end() || !p->is_array() || p->size() != 2 || !(*p)[0].is_string() ||
            !(*p)[1].is_string()) {
            return fail(".parameters: expected two parameter names");
        }
        motion->tree.parameterX = (*p)[0].get<std::string>();
        motion->tree.parameterY = (*p)[1].get<std::string>();
    } else {
        auto p = tree.find("parameter");
        if (p == tree.end() || !p->is_string()) return fail(".parameter: expected a name");
        motion->tree.parameterX = p->get<std::string>();
    }
    auto children = tree.find("children");
    // An empty list has to fail here because lead() dereferences a tree's first child.
    if (children == tree.end() || !children->is_array() || children->empty()) {
        return fail(".children: expected a non-empty list");
    }
    for (size_t i = 0; i < children->size(); ++i) {
        const json& c = (*children)[i];
        std::string at = ".children[" + std::to_string(i) + "]";
        if (!c.is_object() || !c.contains("clip") || !c["clip"].is_string()) {
            return fail(at + ".clip: expected a clip name");
        }
        Vector2 pos(0);
        if (twoD) {
            auto q = c.find("position");
            if (q == c.end() || !q->is_array() || q->size() != 2 || !(*q)[0].is_number() ||
                !(*q)[1].is_number()) {
                return fail(at + ".position: expected [x, y]");
            }
            pos = {(*q)[0].get<float>(), (*q)[1].get<float>()};
        } else {
            auto q = c.find("threshold");
            if (q == c.end() || !q->is_number()) return fail(at + ".threshold: expected a number");
            pos.x = q->get<float>();
        }
        std::string childError;
        auto clip = LoadClip(c["clip"].get<std::string>(), childError);
        // One bad child fails the whole tree, so positions and children grow in step and share
        // their indices. Messages nest, as in "<path>: blendTree.children[1]: <child's error>".
        if (!clip) return fail(at + ": " + childError);
        motion->tree.positions.push_back(pos);
        motion->children.push_back(std::move(clip));
    }
    return motion;
}

// The entry is kept even when Load fails, with a null motion and the reason. The returned
// reference holds until the next emplace_back; the motion is on the heap, so pointers handed out
// by Find survive the vector's growth.
AnimationLibrary::Entry& AnimationLibrary::Slot(std::string_view name) {
    for (Entry& e : entries_) {
        if (e.name == name) return e;
    }
    Entry& e = entries_.emplace_back();
    e.name = name;
    e.motion = Load(name, e.error);
    return e;
}

const AnimationMotion* AnimationLibrary::Find(std::string_view name) {
    Entry& e = Slot(name);
    if (!e.motion && !e.reported) {
        Debug::LogWarning("Animation '", e.name, "': ", e.error);
        e.reported = true;
    }
    return e.motion.get();
}

void AnimationLibrary::Preload(std::string_view name) {
    Slot(name);
}

AnimatorState& AnimationLibrary::AddState(AnimatorLayer& layer, const std::string& motionName) {
    const AnimationMotion* m = Find(motionName);
    // The state is added even without a motion, so transitions that name it still find their
    // destination.
    if (!m) return layer.AddState(motionName, 1, false);
    return layer.AddState(motionName, m->lead().length(), m->lead().loop());
}

}  // namespace sawari
