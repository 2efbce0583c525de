/*
 * Builds one ground's tyre behaviour from the "tyre" object of a material file. ReadTyreGrip
 * starts from usable defaults, replaces those the file sets correctly and reports the rest, so a
 * bad key costs only its own value. Smoke and skid marks are returned as templates, functions that
 * build the object in a scene when called later.
 */
#include "game/vehicles/TyreGrip.h"

#include <cstdio>
#include <string>

#include "platform/assets/AssetCache.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/NumberFile.h"
#include "riding/effects/qvParticleEmitter.h"
#include "riding/effects/qvSkidmark.h"

namespace sawari {

namespace {

// What a slipping tyre raises: a puff of `color` named after its kind.
Template SlipSmoke(std::string name, const Color& color) {
    // Name and colour are captured by value because the template outlives the call that made it.
    return [name, color](Scene& scene) -> GameObject& {
        GameObject& g = scene.CreateObject(name);
        auto& particles = g.AddComponent<ParticleSystem>();
        particles.main.startLifetime = 1.5f;
        particles.main.startSpeed = 0.6f;
        particles.main.startSize = 0.5f;
        particles.main.startColor = color;
        // In world space the puffs stay where they were raised instead of travelling with the
        // tyre.
        particles.main.simulationSpace = ParticleSystem::SimulationSpace::World;
        particles.emission.rateOverTimeMultiplier = 40;
        particles.shape.radius = 0.1f;
        particles.overLifetime.enabled = true;
        particles.overLifetime.endSizeMultiplier = 2.5f;
        // Only alpha falls to zero, so a puff fades out in its own colour while it grows to 2.5
        // times its size.
        particles.overLifetime.endColorMultiplier = {1, 1, 1, 0};
        g.AddComponent<qvParticleEmitter>();
        return g;
    };
}

Template SkidmarkMesh() {
    return [](Scene& scene) -> GameObject& {
        GameObject& g = scene.CreateObject("Skidmark");
        g.AddComponent<MeshFilter>();
        auto& look = g.AddComponent<MeshRenderer>();
        look.material.color = {0.05f, 0.05f, 0.05f, 1};
        look.material.vertexColors = true;  // the vertex alpha is the mark's intensity
        // Without blending, the intensity held in the vertex alpha would not show.
        look.material.transparent = true;
        look.castShadows = false;
        g.AddComponent<qvSkidmark>();
        return g;
    };
}

// Reads single figures of the "tyre" object and files what is wrong with them. It holds references
// to the data and the problem list, so it must not outlive either.
struct Reader {
    const NumberFile& data;
    std::string file;
    std::vector<SceneProblem>& problems;

    void Problem(const std::string& key, const std::string& message) {
        problems.push_back({file, "", "tyre." + key, message, 0});
    }
    // Leaves `out` untouched unless the number is present and within lo..hi, which is how a
    // default survives a bad or absent key.
    void Number(const char* key, float& out, double lo, double hi) {
        const std::string name = std::string("tyre.") + key;
        auto it = data.numbers().find(name);
        // A key present with another kind of value is a problem; a key that is simply absent,
        // tested next, is not.
        if (data.Has(name) || data.texts().count(name)) return Problem(key, "expected a number");
        if (it == data.numbers().end()) return;
        // The negated test also catches NaN. A slip of 12.5 reports "12.5 is out of range 0..10".
        if (!(it->second >= lo && it->second <= hi)) {
            return Problem(
                key, Figure(it->second) + " is out of range " + Figure(lo) + ".." + Figure(hi));
        }
        out = static_cast<float>(it->second);
    }
    static std::string Figure(double x) {
        // Nine significant digits with sign, point and exponent fit well within 32 characters.
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", x);
        return text;
    }
};

}  // namespace

GroundFrictions ReadTyreGrip(const AssetCache& assets, std::string_view path,
                             std::vector<SceneProblem>& problems) {
    GroundFrictions grip;
    grip.acSkid = AudioClips::Shared().tyreSkid;
    grip.skidmark = SkidmarkMesh();
    std::string smoke = "SlipSmoke";
    Color smokeColor{0.85f, 0.85f, 0.85f, 0.5f};
    const std::string file(path);
    const NumberFile data = NumberFile::Read(assets.Resolve(path));
    // A number stored under the bare name is an array's length, as with smokeColor below, so a
    // "tyre" that is an array is refused along with one that is absent.
    if (!data.ok() || !data.Has("tyre") || data.numbers().count("tyre")) {
        problems.push_back({file, "", "tyre",
                            data.ok() ? "expected the material's \"tyre\" object" : data.error(),
                            0});
    } else {
        Reader r{data, file, problems};
        const std::string known[] = {"slip", "wheelDampingRate", "skidVolume", "smoke",
                                     "smokeColor"};
        // Reduces a flattened name to its key directly under "tyre" and looks that up:
        // "tyre.smokeColor.0" becomes "smokeColor.0", then "smokeColor", which is known. Names
        // outside "tyre." belong to the rest of the material and are passed over.
        auto check = [&](const std::string& name) {
            if (name.rfind("tyre.", 0) != 0) return;
            std::string key = name.substr(5);
            key = key.substr(0, key.find('.'));
            for (const std::string& k : known) {
                if (k == key) return;
            }
            if (r.problems.empty() || r.problems.back().field != "tyre." + key) {
                r.Problem(key, "unknown key");
            }
        };
        for (const auto& [name, value] : data.numbers()) check(name);
        for (const auto& [name, value] : data.texts()) check(name);
        r.Number("slip", grip.slip, 0, 10);
        r.Number("wheelDampingRate", grip.wheelDampingRate, 0, 1000);
        r.Number("skidVolume", grip.volume, 0, 1);
        if (auto it = data.texts().find("tyre.smoke"); it != data.texts().end()) {
            if (it->second.empty()) {
                r.Problem("smoke", "expected the smoke's name");
            } else {
                smoke = it->second;
            }
        } else if (data.Has("tyre.smoke") || data.numbers().count("tyre.smoke")) {
            r.Problem("smoke", "expected the smoke's name");
        }
        if (data.Has("tyre.smokeColor") || data.texts().count("tyre.smokeColor")) {
            auto count = data.numbers().find("tyre.smokeColor");
            // Alpha starts at 1, so [0.2, 0.2, 0.2] gives an opaque grey; a fourth number replaces
            // it.
            float parts[4] = {0, 0, 0, 1};
            bool good = count != data.numbers().end() && (count->second == 3 || count->second == 4);
            // `good` is tested first, so the count is not read when it was never found, and the
            // loop stops at the first part outside 0..1.
            for (int i = 0; good && i < static_cast<int>(count->second); ++i) {
                const double v = data.numbers().at("tyre.smokeColor." + std::to_string(i));
                good = v >= 0 && v <= 1;
                parts[i] = static_cast<float>(v);
            }
            if (good) {
                smokeColor = {parts[0], parts[1], parts[2], parts[3]};
            } else {
                r.Problem("smokeColor", "expected [r, g, b] or [r, g, b, a], each 0..1");
            }
        }
    }
    // Built last, once name and colour are settled, and on the failure path too, so the result has
    // a smoke template even when the file could not be read.
    grip.slipSmokePrefab = SlipSmoke(smoke, smokeColor);
    return grip;
}

}  // namespace sawari
