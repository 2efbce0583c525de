#include "game/vehicles/MotorcycleEffects.h"

#include "game/vehicles/LampGlow.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "riding/effects/qvBoostPlayer.h"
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

// The prefab's effect object at `path` under `from`; a missing one is an error line.
GameObject* Effect(Transform& from, const char* path) {
    Transform* t = from.Find(path);
    if (!t) Debug::LogError("Motorcycle: the prefab has no effect object ", path);
    return t ? &t->gameObject() : nullptr;
}

// The boost's flame, burst and explosions are the prefab's; their players and generated sounds
// are code's.
void AddBoost(Transform& body) {
    const AudioClips& clips = AudioClips::Shared();
    if (GameObject* flame = Effect(body, "BoostFlame")) flame->AddComponent<qvBoostPlayer>();
    if (GameObject* shot = Effect(body, "BoostShot")) {
        shot->AddComponent<qvBoostOneShotPlayer>().audioClipList = {clips.boostWhoosh};
    }
    GameObject* chain = Effect(body, "BoostExplosions");
    if (!chain) return;
    auto& explosions = chain->AddComponent<qvBoostExplostionPlayer>();
    for (Transform* bang : chain->transform().children()) {
        auto& player = bang->gameObject().AddComponent<qvParticlePlayer>();
        player.audioClipList = {clips.boostBang};
        explosions.boostExplosionPlayers.emplace_back(&player);
    }
}

// The prefab's gust ring from the ground and puff in the air play when the jump force shows
// them; both are bound to the machine's jump events.
void AddJumpForce(GameObject& root) {
    auto* found = root.GetComponent<qvJumpForce>();
    if (!found) return;
    qvJumpForce& jump = *found;
    for (const Ref<GameObject>& vfx : {jump.onGroundVfx, jump.onAirVfx}) {
        GameObject* g = vfx.get();
        if (!g) continue;
        auto& player = g->AddComponent<qvParticlePlayer>();
        player.useAutoDestroy = true;
        player.onlyDeactivate = true;
        g->AddComponent<PlayOnShow>();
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

void AddMotorcycleEffects(GameObject& root, Transform& body) {
    AddBoost(body);
    AddJumpForce(root);
}

}  // namespace sawari
