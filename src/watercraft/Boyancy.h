#pragma once
// Floats a rigid body on the ocean: a grid of sample points on a horizontal plane of the body,
// each pushed toward the water surface in proportion to its height above or depth below it and
// damped by its vertical speed. Sinking caps the lift and pulls the points down unevenly, so
// the body goes under tilting. Needs a Rigidbody and a BoxCollider on the same object.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/math/Math.h"
#include "platform/packages/ocean/Ocean.h"

namespace sawari {

class Rigidbody;
class BoxCollider;

class Boyancy : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);
    // The same fields on a subclass registered under its own name.
    static void AddFields(ComponentTypeBuilder<Boyancy> b);

    Ref<Ocean> ocean;               // the scene's ocean, found before the first frame
    float mag = 1;                  // N/m per sample point: stiffness of the water
    std::vector<Vector3> blobs;     // sample points, local; built before the first frame
    float ax = 2;                   // sample columns along local x (whole, at least 2)
    float ay = 2;                   // sample rows along local z (whole, at least 2)
    bool engine = false;            // kept for the scene; nothing reads it
    std::vector<float> sinkForces;  // N: each point's share of sinkForce, in blobs' order
    float ypos = 0;                 // m: local height of the sample plane
    float dampCoeff = 0.2f;         // N·s/m per point, against vertical point velocity
    bool sink = false;              // sinking mode
    float sinkForce = 3;            // N: total extra pull down while sinking

    // Lift of one point while sinking, at most.
    static constexpr float kSinkingLiftCap = 3;  // N

    // Hooks; an override calls these first.
    void Start() override;
    void FixedUpdate() override;

    void Sink(bool isActive) { sink = isActive; }

protected:
    Rigidbody* body();

private:
    Ref<Rigidbody> body_;  // kept once found: a search every step costs more than a blob
    BoxCollider* box();
    void BuildSamples();
};

}  // namespace sawari
