#pragma once
// The figures of the hatchback's boarding rig, in the car's frame (m, degrees, s), that the car
// prefab may set: where the doors hinge and how far and fast they swing, the seats, the path in
// from the door, the door volumes, the boxes the assistant casts to find the ground and what the
// nose is about to hit, the outside camera and the tow point. Figures of one side are the right
// side's (+x); the left mirrors them across x. CarBoardingParts builds the rig when the car is
// finished and places it again when this wakes, so a scene's overrides of them hold.
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class ComponentRegistry;

class CarBoardingRig : public Component {
public:
    static void RegisterFields(ComponentRegistry& registry);

    void Awake() override;

    float doorOpenAngle = 65;  // degrees
    float doorSeconds = 0.5f;  // s to open or to close
    Vector3 frontHinge{0.87f, 0.78f, 0.55f};
    Vector3 rearHinge{0.87f, 0.78f, -0.5f};
    // On the front cushion's top (models/car.gltf), where the seated clip puts the figure's hips
    // 0.1 m above: lower, the driver sinks out of sight behind the backrest and the legs come
    // out under the body.
    Vector3 seat{0.38f, 0.62f, -0.1f};
    Vector3 cameraPivot{0, 0.8f, 0.22f};  // in the seat's frame: just ahead of the seated face
    Vector3 exitCheck{1.4f, 0, -0.1f};    // where getting out is tested for room
    // From standing at the door, over the sill and across into the seat: low until the ducked
    // head is under the roof.
    std::vector<Vector3> seatPath{{1.25f, 0, 0.05f},
                                  {1.0f, 0.05f, 0.0f},
                                  {0.75f, 0.25f, -0.05f},
                                  {0.5f, 0.62f, -0.1f},
                                  {0.38f, 0.62f, -0.1f}};
    Vector3 doorVolumeCenter{1.35f, 0.9f, 0.05f};
    Vector3 doorVolumeSize{1.0f, 1.8f, 1.3f};
    // The driver's hands on the wheel (not mirrored: the driver sits on the left).
    Vector3 leftHandOnWheel{-0.56f, 1.15f, 0.42f};
    Vector3 rightHandOnWheel{-0.2f, 1.15f, 0.42f};
    // Ground under the floor pan: about 0.2 m down on its wheels.
    Vector3 groundCasterOrigin{0, 0.25f, 0};
    Vector3 groundCasterHalfExtents{0.7f, 0.05f, 1.6f};
    float groundCasterDistance = 2;
    Vector3 crashCasterOrigin{0, 0.75f, 2.0f};
    Vector3 crashCasterHalfExtents{0.8f, 0.3f, 0.05f};
    float crashCasterDistance = 0.6f;
    Vector3 outsidePivot{0, 2.3f, -6.0f};
    float outsidePivotPitch = 12;  // degrees, looking down
    Vector3 towPoint{0, 0.45f, -2.15f};
    Color doorHandleColor{0.78f, 0.79f, 0.82f, 1};  // chrome; the panels wear the body's paint
};

}  // namespace sawari
