/*
 * Builds the drivable car as a Template, a function that makes one car in the scene it is given.
 * CarTemplate loads the shared prefab and hands its root to FinishCar, which adds what the prefab
 * leaves to code: centre of mass, dentable hull mesh, wheel substeps, engine clip, tyre effects
 * and boarding parts. FinishCar can also be called alone on a root that already has a
 * CarController.
 */
#include "game/CarTemplate.h"

#include <string>

#include "game/CarBoardingParts.h"
#include "game/CarTyreEffects.h"
#include "game/GameContent.h"
#include "game/Layers.h"
#include "game/MotorcycleTemplate.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/car/CarLights.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

namespace {

// A box whose faces are grids, so a dent bends the panel instead of moving a corner.
std::shared_ptr<Mesh> PanelBox(const Vector3& size, int cells) {
    // Each of the six faces gets its own (cells + 1) squared vertices, so neighbouring faces share
    // none. With 6 cells that is 49 per face, 294 in all, and 432 triangles. cells is a divisor
    // below and must be at least 1.
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    const Vector3 half = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = -1; side <= 1; side += 2) {
            Vector3 n(0, 0, 0), u(0, 0, 0), v(0, 0, 0);
            n[axis] = static_cast<float>(side);
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            if (side < 0) std::swap(u, v);  // keep every face wound the same way outward
            int base = static_cast<int>(vertices.size());
            for (int j = 0; j <= cells; ++j) {
                for (int i = 0; i <= cells; ++i) {
                    float a = static_cast<float>(i) / cells * 2 - 1;
                    float b = static_cast<float>(j) / cells * 2 - 1;
                    // n fixes one axis at plus or minus 1 while a and b run from -1 to 1; scaling
                    // by half makes a 1.7 m width span -0.85 to 0.85.
                    vertices.push_back(Vec3::Scale(n + u * a + v * b, half));
                }
            }
            for (int j = 0; j < cells; ++j) {
                for (int i = 0; i < cells; ++i) {
                    int p = base + j * (cells + 1) + i;
                    triangles.insert(triangles.end(), {p, p + cells + 1, p + 1, p + 1,
                                                       p + cells + 1, p + cells + 2});
                }
            }
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

void FinishCar(Scene& scene, GameObject& root, std::shared_ptr<qvGroundData> grounds) {
    auto* car = root.GetComponent<CarController>();
    if (!car) {
        Debug::LogError("Car: the prefab's root needs a CarController");
        return;
    }
    Transform* mass = root.transform().Find("CenterOfMass");
    if (auto* body = root.GetComponent<Rigidbody>(); body && mass) {
        body->SetCenterOfMass(mass->localPosition());
    }
    // The painted hull is a grid, so a dent bends the panel instead of moving a corner.
    if (MeshFilter* hull = car->bodyMesh.get()) hull->mesh = PanelBox({1.7f, 0.75f, 3.9f}, 6);
    for (const Ref<WheelCollider>& wheel : car->wheelColliders) {
        if (wheel) wheel->ConfigureVehicleSubsteps(5, 8, 4);
    }
    if (AudioSource* engine = car->engineSound.get()) engine->clip = AudioClips::Shared().engineLow;
    AddTyreEffects(scene, root, *car, std::move(grounds));
    AddCarBoarding(scene, root);
}

Template CarTemplate(std::shared_ptr<qvGroundData> grounds) {
    // The fallback is made once, when the template is created, so every car from this template
    // shares the same ground data.
    if (!grounds) grounds = MakeMotorcycleGrounds().data;
    return [grounds](Scene& scene) -> GameObject& {
        Scene::BuildScope build(scene);
        SceneLoadResult r = SharedGameContent().loader.Instantiate(scene, kCarPrefab);
        if (!r.ok()) Debug::LogError("Car: ", r.Report());
        // A load with errors still yields a car if its root exists. With no root, an empty object
        // named Car is returned, because the signature promises a reference.
        if (r.roots.empty() || !r.roots[0]) return scene.CreateObject("Car");
        GameObject& root = *r.roots[0];
        FinishCar(scene, root, grounds);
        return root;
    };
}

}  // namespace sawari
