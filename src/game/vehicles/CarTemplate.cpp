#include "game/vehicles/CarTemplate.h"

#include <string>

#include "game/content/Layers.h"
#include "game/vehicles/CarBoardingParts.h"
#include "game/vehicles/CarTyreEffects.h"
#include "game/vehicles/MotorcycleTemplate.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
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

constexpr float kBodyMass = 1150;             // kg
constexpr float kCenterOfMassHeight = 0.45f;  // m above the root
constexpr float kWheelRadius = 0.31f;         // m
constexpr float kAxleHalf = 1.225f;           // m, root to each axle
constexpr float kTrackHalf = 0.75f;           // m, root to each wheel across
constexpr float kTravel = 0.2f;               // m
constexpr float kSpring = 40000;              // N/m
constexpr float kDamper = 3800;               // N·s/m
constexpr float kWheelColliderHeight = kWheelRadius + kTravel * 0.5f;  // m above the root

constexpr Color kPaint{0.12f, 0.32f, 0.7f, 1};
constexpr Color kGlass{0.15f, 0.2f, 0.25f, 1};
constexpr Color kTyre{0.08f, 0.08f, 0.09f, 1};
constexpr Color kTrim{0.2f, 0.2f, 0.22f, 1};

GameObject& Child(Scene& scene, const std::string& name, Transform& parent, const Vector3& at) {
    GameObject& g = scene.CreateObject(name, &parent);
    g.transform().SetLocalPosition(at);
    g.SetLayer(GameLayer::Vehicle);
    return g;
}

MeshFilter& Part(Scene& scene, const std::string& name, Transform& parent,
                 std::shared_ptr<Mesh> mesh, const Vector3& at, const Color& color) {
    GameObject& g = Child(scene, name, parent, at);
    auto& filter = g.AddComponent<MeshFilter>(std::move(mesh));
    g.AddComponent<MeshRenderer>().material.color = color;
    return filter;
}

// A box whose faces are grids, so a dent bends the panel instead of moving a corner.
std::shared_ptr<Mesh> PanelBox(const Vector3& size, int cells) {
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

void AddBody(Scene& scene, GameObject& root, CarController& car) {
    Transform& t = root.transform();
    // The collider sits above the wheels' lowest point so only the tyres touch flat ground.
    auto& hull = root.AddComponent<BoxCollider>();
    hull.SetCenter({0, 0.75f, 0});
    hull.SetSize({1.7f, 0.75f, 3.9f});
    auto& cabin = Child(scene, "Cabin", t, {0, 1.32f, -0.25f}).AddComponent<BoxCollider>();
    cabin.SetSize({1.5f, 0.6f, 2.2f});
    car.bodyMesh = &Part(scene, "Body", t, PanelBox({1.7f, 0.75f, 3.9f}, 6), {0, 0.75f, 0}, kPaint);
    Part(scene, "Roof", t, Meshes::Box({1.5f, 0.6f, 2.2f}), {0, 1.32f, -0.25f}, kGlass);
    Part(scene, "Bumper", t, Meshes::Box({1.75f, 0.2f, 0.12f}), {0, 0.45f, 1.98f}, kTrim);
    Part(scene, "RearBumper", t, Meshes::Box({1.75f, 0.2f, 0.12f}), {0, 0.45f, -1.98f}, kTrim);
}

void AddWheels(Scene& scene, GameObject& root, CarController& car) {
    struct Spot {
        const char* name;
        float x, z;
    };
    const Spot spots[4] = {{"FrontLeft", -kTrackHalf, kAxleHalf},
                           {"FrontRight", kTrackHalf, kAxleHalf},
                           {"RearLeft", -kTrackHalf, -kAxleHalf},
                           {"RearRight", kTrackHalf, -kAxleHalf}};
    auto tyre = Meshes::Cylinder(kWheelRadius, 0.22f, 20);
    for (int i = 0; i < 4; ++i) {
        const Spot& s = spots[i];
        GameObject& holder = Child(scene, std::string(s.name) + "Collider", root.transform(),
                                   {s.x, kWheelColliderHeight, s.z});
        auto& wheel = holder.AddComponent<WheelCollider>();
        wheel.radius = kWheelRadius;
        wheel.mass = 18;
        wheel.suspensionDistance = kTravel;
        wheel.suspensionSpring = JointSpring{kSpring, kDamper, 0.5f};
        wheel.forceAppPointDistance = 0.1f;
        wheel.forwardFriction = {0.35f, 1.0f, 0.8f, 0.6f, 1.4f};
        wheel.sidewaysFriction = {0.2f, 1.0f, 0.5f, 0.8f, 1.3f};
        wheel.ConfigureVehicleSubsteps(5, 8, 4);
        car.wheelColliders[static_cast<size_t>(i)] = &wheel;
        // The tyre model: a cylinder along the axle, following the collider's pose.
        GameObject& model =
            Child(scene, s.name, root.transform(), holder.transform().localPosition());
        GameObject& shape =
            Child(scene, std::string(s.name) + "Tyre", model.transform(), Vec3::zero);
        shape.transform().SetLocalEulerAngles({0, 0, 90});
        shape.AddComponent<MeshFilter>(tyre);
        shape.AddComponent<MeshRenderer>().material.color = kTyre;
        car.wheelModels[static_cast<size_t>(i)] = &model.transform();
    }
}

void AddInside(Scene& scene, GameObject& root, CarController& car) {
    GameObject& wheel = Child(scene, "SteeringWheel", root.transform(), {-0.38f, 1.12f, 0.45f});
    wheel.transform().SetLocalEulerAngles({-25, 0, 0});
    GameObject& rim = Child(scene, "Rim", wheel.transform(), Vec3::zero);
    rim.transform().SetLocalEulerAngles({90, 0, 0});
    rim.AddComponent<MeshFilter>(Meshes::Cylinder(0.19f, 0.03f, 16));
    rim.AddComponent<MeshRenderer>().material.color = kTrim;
    car.steeringWheel = &wheel.transform();
}

void AddLights(Scene& scene, GameObject& root) {
    auto& lamps = root.AddComponent<CarLights>();
    for (float x : {-0.6f, 0.6f}) {
        GameObject& head = Child(scene, x < 0 ? "HeadLightLeft" : "HeadLightRight",
                                 root.transform(), {x, 0.75f, 1.96f});
        auto& spot = head.AddComponent<Light>();
        spot.type = LightType::Spot;
        spot.color = {1, 0.95f, 0.85f, 1};
        spot.range = 30;
        spot.spotAngle = 50;
        spot.intensity = 0;  // on while the engine runs
        lamps.headLights.emplace_back(&spot);
        head.transform().SetLocalEulerAngles({8, 0, 0});
        Part(scene, head.name() + "Lens", head.transform(), Meshes::Box({0.3f, 0.12f, 0.04f}),
             Vec3::zero, {1, 1, 0.9f, 1});
        GameObject& brake = Child(scene, x < 0 ? "BrakeLightLeft" : "BrakeLightRight",
                                  root.transform(), {x, 0.85f, -1.96f});
        auto& glow = brake.AddComponent<Light>();
        glow.color = {1, 0.1f, 0.05f, 1};
        glow.range = 4;
        glow.intensity = 0;  // lit while braking
        lamps.brakeLights.emplace_back(&glow);
        Part(scene, brake.name() + "Lens", brake.transform(), Meshes::Box({0.3f, 0.12f, 0.04f}),
             Vec3::zero, {0.8f, 0.05f, 0.05f, 1});
    }
}

}  // namespace

Template CarTemplate(std::shared_ptr<qvGroundData> grounds) {
    if (!grounds) grounds = MakeMotorcycleGrounds().data;
    return [grounds](Scene& scene) -> GameObject& {
        Scene::BuildScope build(scene);
        GameObject& root = scene.CreateObject("Car");
        root.SetLayer(GameLayer::Vehicle);
        root.SetTag("Car");
        auto& body = root.AddComponent<Rigidbody>();
        body.mass = kBodyMass;
        body.drag = 0.02f;
        body.angularDrag = 0.3f;
        body.interpolation = RigidbodyInterpolation::Interpolate;
        body.SetCenterOfMass({0, kCenterOfMassHeight, 0});
        auto& car = root.AddComponent<CarController>();
        car.canControl = false;  // whoever drives it hands control over
        AddBody(scene, root, car);
        AddWheels(scene, root, car);
        AddInside(scene, root, car);
        AddLights(scene, root);
        AddTyreEffects(scene, root, car, grounds);
        AddCarBoarding(scene, root);
        auto& engine = Child(scene, "EngineSound", root.transform(), {0, 0.6f, 1.5f})
                           .AddComponent<AudioSource>();
        engine.clip = AudioClips::Shared().engineLow;
        engine.loop = true;
        engine.playOnAwake = false;
        engine.spatialBlend = 1;
        car.engineSound = &engine;
        return root;
    };
}

}  // namespace sawari
