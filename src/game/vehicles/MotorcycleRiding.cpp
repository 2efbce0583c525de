#include "game/vehicles/MotorcycleRiding.h"

#include "game/world/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleInput.h"
#include "riding/rider/qvVehicleGetOnOff.h"

namespace sawari {

namespace {
// The seated root is where the rider sits on the saddle, just behind the tank: the riding clips
// put the hips a little above it, and the arms reach the grips from there.
constexpr Vector3 kSeat{0, 0.78f, -0.25f};    // m in the motorcycle's frame
constexpr float kGroundPointSide = 0.85f;     // m beside the seat
constexpr Vector3 kGrip{0.27f, 1.05f, 0.1f};  // m, right grip in the motorcycle's frame
constexpr Vector3 kPeg{0.22f, 0.32f, -0.1f};  // m, right peg

Transform& Marker(Scene& scene, const char* name, Transform& parent, const Vector3& at) {
    GameObject& g = scene.CreateObject(name, &parent);
    g.transform().SetLocalPosition(at);
    return g.transform();
}

// Puts an existing grip or peg at a point given in the motorcycle's frame.
void Place(Transform* t, const Transform& root, const Vector3& local) {
    if (!t || !t->parent()) return;
    t->SetLocalPosition(t->parent()->InverseTransformPoint(root.TransformPoint(local)));
}
}  // namespace

void AddRidingPlaces(Scene& scene, GameObject& motorcycle) {
    Transform& root = motorcycle.transform();
    Transform& seat = Marker(scene, "RiderSeat", root, kSeat);
    auto& places = motorcycle.AddComponent<qvVehicleGetOnOff>();
    for (EntrySide side : {EntrySide::Left, EntrySide::Right}) {
        float x = side == EntrySide::Left ? -kGroundPointSide : kGroundPointSide;
        EntryPoint e;
        e.side = side;
        e.point = &Marker(scene, side == EntrySide::Left ? "GetOnLeft" : "GetOnRight", root,
                          {x, 0, kSeat.z});
        e.seat = &seat;
        e.cameraState = "Riding";
        places.entryPoints.push_back(e);
    }

    GameObject& door = scene.CreateObject("BikeDoor", &root);
    door.SetTag("BikeDoor");
    door.SetLayer(GameLayer::Default);
    door.transform().SetLocalPosition({0, 0.6f, 0});
    auto& volume = door.AddComponent<BoxCollider>();
    volume.SetIsTrigger(true);
    volume.SetSize({1.4f, 1.2f, 2.2f});

    if (auto* input = motorcycle.GetComponent<qvMotorcycleInput>()) {
        // The machine's buttons on a pad.
        input->boostInput = GenericInput(input->boostInput.keyboard, "RB");
        input->handBrakeInput = GenericInput(input->handBrakeInput.keyboard, "X");
        input->jumpInput = GenericInput(input->jumpInput.keyboard, "A");
    }
    if (auto* vc = motorcycle.GetComponent<qvMotorcycle>()) {
        Place(vc->ikLeftHand.get(), root, {-kGrip.x, kGrip.y, kGrip.z});
        Place(vc->ikRightHand.get(), root, kGrip);
        Place(vc->ikLeftFoot.get(), root, {-kPeg.x, kPeg.y, kPeg.z});
        Place(vc->ikRightFoot.get(), root, kPeg);
    }
}

}  // namespace sawari
