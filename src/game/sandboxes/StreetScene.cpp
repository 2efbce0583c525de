#include "game/sandboxes/StreetScene.h"

#include "game/characters/CharacterTemplate.h"
#include "game/characters/HumanoidTemplate.h"
#include "game/content/SharedPrefabs.h"
#include "game/vehicles/CarTemplate.h"
#include "game/vehicles/MotorcycleTemplate.h"
#include "game/vehicles/VehicleCameraTemplate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "riding/character/qvLadderAction.h"

namespace sawari {

namespace {
constexpr float kDitchStart = 60;  // m along the road
constexpr float kDitchWidth = 6;   // m
constexpr float kDitchDepth = 3;   // m
constexpr float kSlabDepth = 5;    // m: the road is a thick slab so the ditch has walls

GameObject& Block(Scene& scene, const char* name, const Vector3& center, const Vector3& size,
                  const Color& color, const Vector3& euler = {0, 0, 0}) {
    GameObject& g = scene.CreateObject(name);
    g.transform().SetPosition(center);
    g.transform().SetEulerAngles(euler);
    g.AddComponent<MeshFilter>(Meshes::Box(size));
    g.AddComponent<MeshRenderer>().material.color = color;
    g.AddComponent<BoxCollider>().SetSize(size);
    return g;
}
}  // namespace

Street BuildStreet(Scene& scene) {
    Scene::BuildScope build(scene);
    MotorcycleGrounds grounds = MakeMotorcycleGrounds();
    const Color grass{0.35f, 0.55f, 0.28f, 1};
    // Road and verges up to the ditch, the ditch's floor, and the road beyond it.
    float nearLength = kDitchStart + 60;
    CreateGroundPatch(scene, "Road", grounds.asphalt,
                      {0, -kSlabDepth / 2, kDitchStart - nearLength / 2},
                      {8, kSlabDepth, nearLength});
    for (float side : {-1.0f, 1.0f}) {
        CreateGroundPatch(scene, "Verge", grounds.grass,
                          {side * 54, -kSlabDepth / 2, kDitchStart - nearLength / 2},
                          {100, kSlabDepth, nearLength}, grass);
    }
    CreateGroundPatch(scene, "DitchFloor", grounds.grass,
                      {0, -kDitchDepth - 0.5f, kDitchStart + kDitchWidth / 2},
                      {208, 1, kDitchWidth}, {0.3f, 0.25f, 0.18f, 1});
    CreateGroundPatch(scene, "RoadBeyond", grounds.asphalt,
                      {0, -kSlabDepth / 2, kDitchStart + kDitchWidth + 50}, {208, kSlabDepth, 100});
    // Houses on both sides: walls the camera must stay in front of.
    const Color walls[] = {{0.85f, 0.72f, 0.55f, 1},
                           {0.9f, 0.55f, 0.4f, 1},
                           {0.7f, 0.75f, 0.85f, 1},
                           {0.95f, 0.9f, 0.7f, 1}};
    for (int i = 0; i < 8; ++i) {
        float z = -40.0f + 11.0f * static_cast<float>(i);
        float side = i % 2 == 0 ? -1.0f : 1.0f;
        float h = 3.0f + static_cast<float>(i % 3) * 2.0f;
        Block(scene, "House", {side * 9, h / 2, z}, {5, h, 7}, walls[i % 4]);
    }
    // Things to try on foot: a curb step, a ramp, a wall too steep, a roof to crouch under.
    Block(scene, "Curb", {-6, 0.15f, -12}, {2, 0.3f, 6}, {0.6f, 0.6f, 0.6f, 1});
    Block(scene, "Ramp", {-6, 0.6f, -2}, {2, 0.2f, 6}, {0.55f, 0.5f, 0.45f, 1}, {-20, 0, 0});
    Block(scene, "SteepBank", {6, 1.0f, -2}, {2, 0.2f, 6}, {0.5f, 0.45f, 0.4f, 1}, {-55, 0, 0});
    Block(scene, "LowRoof", {6, 1.45f, -14}, {2.4f, 0.1f, 3}, {0.4f, 0.3f, 0.25f, 1});
    for (float x : {4.9f, 7.1f}) {
        Block(scene, "RoofPost", {x, 0.7f, -14}, {0.1f, 1.4f, 0.1f}, {0.4f, 0.3f, 0.25f, 1});
    }

    // A ladder up the side of the first house on the right, onto its 5 m roof.
    Block(scene, "Ladder", {6.45f, 2.5f, -29}, {0.08f, 5, 0.6f}, {0.5f, 0.35f, 0.2f, 1});
    GameObject& foot = scene.CreateObject("LadderFoot");
    foot.transform().SetPosition({6.0f, 1, -29});
    auto& volume = foot.AddComponent<BoxCollider>();
    volume.SetIsTrigger(true);
    volume.SetSize({1.2f, 2, 1.2f});
    auto& ladder = foot.AddComponent<qvTriggerLadderAction>();
    GameObject& entry = scene.CreateObject("LadderEntry");
    entry.transform().SetPositionAndRotation({6.1f, 0, -29}, Quat::Euler(0, 90, 0));
    ladder.matchTarget = &entry.transform();
    ladder.height = 5;

    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    Light& light = sun.AddComponent<Light>();
    light.type = LightType::Directional;
    light.shadows = true;

    Street street;
    street.motorcycle =
        &scene.Instantiate(MotorcycleTemplate(grounds.data), {0, 0.05f, 0}, Quat::identity);
    street.character = &scene.Instantiate(CharacterTemplate(HumanoidTemplate()), {-2.5f, 0.02f, -7},
                                          Quat::Euler(0, 20, 0));
    CreateCharacterCamera(scene, *street.character);
    return street;
}

void BuildStreetScene(Scene& scene) {
    BuildStreet(scene);
    Scene::BuildScope build(scene);
    // A hatchback parked up the road behind the character, well beyond the motorcycle's reach
    // (10 m), so E at its driver's door means the car. C cycles its camera once inside.
    scene.Instantiate(VehicleCameraTemplate());
    scene.Instantiate(CarTemplate(), {0, 0.05f, -22}, Quat::identity);
}

}  // namespace sawari
