#pragma once
// A motorcycle on flat ground and the player's character beside it, both from the game's own
// templates, with the rider ready to take the enter button.
#include "game/characters/CharacterTemplate.h"
#include "game/content/SharedPrefabs.h"
#include "game/vehicles/MotorcycleTemplate.h"
#include "game/world/Layers.h"
#include "platform/packages/character/HeadTrack.h"
#include "platform/packages/character/Ragdoll.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/character/qvThirdPersonCamera.h"
#include "riding/character/qvThirdPersonController.h"
#include "riding/character/qvThirdPersonInput.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/rider/qvMotorcycleRiderBasic.h"
#include "support/TestWorld.h"

namespace sawari::test {

struct RiderScene {
    TestWorld world;
    qvMotorcycle* bike = nullptr;
    qvVehicleGetOnOff* places = nullptr;
    GameObject* player = nullptr;
    qvMotorcycleRiderBasic* rider = nullptr;
    qvThirdPersonController* cc = nullptr;
    qvThirdPersonCamera* camera = nullptr;

    // The character (from `character`, the plain one by default) stands at `at` (world) facing
    // the machine's +X.
    explicit RiderScene(const Vector3& at = {-1.8f, 0, -0.25f}, float groundSize = 200,
                        const Template& character = CharacterTemplate()) {
        RegisterGameLayers();
        MotorcycleGrounds grounds = MakeMotorcycleGrounds();
        CreateGroundPatch(world.scene(), "Ground", grounds.asphalt, {0, -0.5f, 0},
                          {groundSize, 1, groundSize});
        GameObject& m = world.scene().Instantiate(MotorcycleTemplate(grounds.data), {0, 0.05f, 0},
                                                  Quat::identity);
        bike = m.GetComponent<qvMotorcycle>();
        places = m.GetComponent<qvVehicleGetOnOff>();
        player = &world.scene().Instantiate(character, at, Quat::Euler(0, 90, 0));
        rider = player->GetComponent<qvMotorcycleRiderBasic>();
        cc = player->GetComponent<qvThirdPersonController>();
        camera = &CreateCharacterCamera(world.scene(), *player);
        world.Simulate(0.5f);  // the rider's start routine, the machine settles
    }

    Vector3 Point(int i) const {
        return places->entryPoints[static_cast<size_t>(i)].point->position();
    }
    Vector3 Seat() const { return places->entryPoints[0].seat->position(); }

    // Presses E and waits (at most `seconds`) for the ride to begin.
    bool Mount(float seconds = 4) {
        world.input().TapKey("E");
        return Until(3, seconds);
    }
    bool Dismount(float seconds = 4) {
        world.input().TapKey("Q");
        return Until(0, seconds);
    }
    bool Until(int state, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            world.Step();
            if (rider->riderState == state) return true;
        }
        return false;
    }
};

}  // namespace sawari::test
