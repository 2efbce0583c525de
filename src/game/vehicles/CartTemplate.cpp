#include "game/vehicles/CartTemplate.h"

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PointJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

namespace {

constexpr Color kWood{0.55f, 0.35f, 0.18f, 1};
constexpr Color kRed{0.7f, 0.12f, 0.1f, 1};
constexpr Color kTyre{0.08f, 0.08f, 0.09f, 1};

GameObject& Part(Scene& scene, const std::string& name, Transform& parent,
                 std::shared_ptr<Mesh> mesh, const Vector3& at, const Color& color) {
    GameObject& g = scene.CreateObject(name, &parent);
    g.transform().SetLocalPosition(at);
    g.AddComponent<MeshFilter>(std::move(mesh));
    g.AddComponent<MeshRenderer>().material.color = color;
    return g;
}

}  // namespace

Template CartTemplate() {
    return [](Scene& scene) -> GameObject& {
        Scene::BuildScope build(scene);
        GameObject& root = scene.CreateObject("Cart");
        Transform& t = root.transform();
        auto& body = root.AddComponent<Rigidbody>();
        body.mass = 160;
        body.angularDrag = 0.5f;
        body.SetCenterOfMass({0, 0.5f, 0});
        auto& bed = root.AddComponent<BoxCollider>();
        bed.SetCenter({0, 0.75f, 0});
        bed.SetSize({1.3f, 0.5f, 1.6f});
        Part(scene, "Bed", t, Meshes::Box({1.3f, 0.5f, 1.6f}), {0, 0.75f, 0}, kRed);
        // Wheels as slippery spheres: the cart is pulled, so rolling resistance is all they add.
        auto slick = std::make_shared<PhysicMaterial>("CartWheel");
        slick->dynamicFriction = slick->staticFriction = 0.02f;
        for (float x : {-0.72f, 0.72f}) {
            GameObject& wheel = scene.CreateObject(x < 0 ? "WheelLeft" : "WheelRight", &t);
            wheel.transform().SetLocalPosition({x, 0.3f, 0});
            auto& ball = wheel.AddComponent<SphereCollider>();
            ball.SetRadius(0.3f);
            ball.SetSharedMaterial(slick);
            GameObject& tyre = Part(scene, wheel.name() + "Tyre", wheel.transform(),
                                    Meshes::Cylinder(0.3f, 0.12f, 16), Vec3::zero, kTyre);
            tyre.transform().SetLocalEulerAngles({0, 0, 90});
        }
        Part(scene, "Drawbar", t, Meshes::Box({0.08f, 0.08f, 0.75f}), {0, 0.45f, 1.1f}, kWood);
        GameObject& hitch = scene.CreateObject("Hitch", &t);
        hitch.transform().SetLocalPosition({0, 0.45f, 1.45f});
        hitch.SetTag("cartAttach");
        auto& eye = hitch.AddComponent<SphereCollider>();
        eye.SetRadius(0.15f);
        eye.SetIsTrigger(true);
        return root;
    };
}

PointJoint* HitchCart(GameObject& cart, GameObject& car) {
    Transform* hitch = cart.transform().Find("Hitch");
    Transform* tow = car.transform().Find("TowPoint");
    auto* carBody = car.GetComponent<Rigidbody>();
    if (!hitch || !tow || !carBody || !cart.GetComponent<Rigidbody>()) {
        Debug::LogWarning("HitchCart: the cart's Hitch or the car's TowPoint is missing");
        return nullptr;
    }
    auto* joint = cart.GetComponent<PointJoint>();
    if (!joint) joint = &cart.AddComponent<PointJoint>();
    joint->connectedBody = carBody;
    joint->anchor = hitch->localPosition();
    joint->connectedAnchor = tow->localPosition();
    joint->Reconnect();
    return joint;
}

}  // namespace sawari
