#include "game/vehicles/MotorcycleEffects.h"

#include <string>

#include "game/vehicles/LampGlow.h"
#include "game/world/Layers.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "riding/effects/qvBoostPlayer.h"
#include "riding/effects/qvParticleEmitter.h"
#include "riding/effects/qvParticlePlayer.h"
#include "riding/motorcycle/qvJumpForce.h"
#include "riding/motorcycle/qvMotorcycle.h"

namespace sawari {

namespace {

// Shown by the jump force, a player plays its effect; it hides itself once the effect is over.
class PlayOnShow final : public Behaviour {
public:
    void OnEnable() override {
        if (auto* player = GetComponent<qvParticlePlayer>()) player->Play();
    }
};

GameObject& Child(Scene& scene, const std::string& name, Transform& parent, const Vector3& at,
                  const Vector3& euler = Vec3::zero) {
    GameObject& g = scene.CreateObject(name, &parent);
    g.transform().SetLocalPosition(at);
    g.transform().SetLocalEulerAngles(euler);
    g.SetLayer(GameLayer::Vehicle);
    return g;
}

ParticleSystem& Particles(GameObject& g, float lifetime, float speed, float size,
                          const Color& start, const Color& end, float endSize) {
    auto& ps = g.AddComponent<ParticleSystem>();
    ps.main.startLifetime = lifetime;
    ps.main.startSpeed = speed;
    ps.main.startSize = size;
    ps.main.startColor = start;
    ps.main.simulationSpace = ParticleSystem::SimulationSpace::World;
    ps.overLifetime.enabled = true;
    ps.overLifetime.endColorMultiplier = end;
    ps.overLifetime.endSizeMultiplier = endSize;
    ps.shape.angle = 12;
    ps.shape.radius = 0.03f;
    return ps;
}

// A burst of `count` when played; no emission of its own.
void Burst(ParticleSystem& ps, float count) {
    ps.main.looping = false;
    ps.main.duration = 0.2f;
    ps.main.playOnAwake = false;
    ps.emission.rateOverTimeMultiplier = 0;
    ps.emission.bursts.push_back({0, MinMaxCurve(count), 1, 0.01f, 1});
}

void AddBoost(Scene& scene, Transform& body) {
    const AudioClips& clips = AudioClips::Shared();
    GameObject& flame = Child(scene, "BoostFlame", body, {0, 0.42f, -0.8f}, {-10, 180, 0});
    auto& blue =
        Particles(flame, 0.15f, 5, 0.14f, {0.55f, 0.75f, 1, 0.9f}, {1, 0.5f, 0.2f, 0}, 0.4f);
    blue.emission.rateOverTimeMultiplier = 90;
    flame.AddComponent<qvBoostPlayer>();

    GameObject& shot = Child(scene, "BoostShot", body, {0, 0.42f, -0.8f}, {-10, 180, 0});
    Burst(Particles(shot, 0.35f, 6, 0.2f, {1, 0.85f, 0.5f, 1}, {1, 0.3f, 0.05f, 0}, 2), 24);
    auto& whoosh = shot.AddComponent<AudioSource>();
    whoosh.playOnAwake = false;
    whoosh.spatialBlend = 1;
    shot.AddComponent<qvBoostOneShotPlayer>().audioClipList = {clips.boostWhoosh};

    GameObject& chain = Child(scene, "BoostExplosions", body, Vec3::zero);
    auto& explosions = chain.AddComponent<qvBoostExplostionPlayer>();
    for (int i = 0; i < 3; ++i) {
        GameObject& bang = Child(scene, "Explosion" + std::to_string(i), chain.transform(),
                                 {i == 1 ? 0.16f : -0.16f, 0.42f, -0.85f}, {-10, 180, 0});
        auto& fire =
            Particles(bang, 0.3f, 4, 0.25f, {1, 0.5f, 0.1f, 1}, {0.3f, 0.1f, 0.05f, 0}, 2.5f);
        Burst(fire, 16);
        auto& sound = bang.AddComponent<AudioSource>();
        sound.playOnAwake = false;
        sound.spatialBlend = 1;
        auto& player = bang.AddComponent<qvParticlePlayer>();
        player.audioClipList = {clips.boostBang};
        explosions.boostExplosionPlayers.emplace_back(&player);
    }
}

// A gust ring from the ground, a puff in the air for the prefab's jump force; both bound to the
// machine's jump events.
void AddJumpForce(Scene& scene, GameObject& root) {
    auto* found = root.GetComponent<qvJumpForce>();
    if (!found) return;
    qvJumpForce& jump = *found;
    const struct {
        const char* name;
        Color color;
        float speed;
        Ref<GameObject>* slot;
    } effects[] = {
        {"JumpGroundGust", {0.62f, 0.55f, 0.45f, 0.5f}, 5, &jump.onGroundVfx},
        {"JumpAirPuff", {0.85f, 0.85f, 0.88f, 0.4f}, 2, &jump.onAirVfx},
    };
    for (const auto& e : effects) {
        GameObject& g = Child(scene, e.name, root.transform(), {0, 0.1f, 0}, {-90, 0, 0});
        g.SetActive(false);  // shown by the jump force
        auto& ps = Particles(g, 0.8f, e.speed, 0.4f, e.color, {1, 1, 1, 0}, 3);
        ps.shape.angle = 85;  // nearly flat: a ring along the ground
        Burst(ps, 30);
        auto& player = g.AddComponent<qvParticlePlayer>();
        player.useAutoDestroy = true;
        player.onlyDeactivate = true;
        g.AddComponent<PlayOnShow>();
        *e.slot = &g;
    }
    auto* vc = root.GetComponent<qvMotorcycle>();
    if (!vc) return;
    Ref<qvJumpForce> force = &jump;
    vc->OnJumpOnGround.AddListener([force] {
        if (force) force->StartOneTimeForce(true);
    });
    vc->OnJumpOnAir.AddListener([force] {
        if (force) force->StartOneTimeForce(false);
    });
}

}  // namespace

void AddMotorcycleEffects(Scene& scene, GameObject& root, Transform& body) {
    AddBoost(scene, body);
    AddJumpForce(scene, root);
}

}  // namespace sawari
