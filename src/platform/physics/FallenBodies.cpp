#include "platform/physics/FallenBodies.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/bullet/WorldImpl.h"

namespace sawari {

namespace {

constexpr btScalar kTouching = 0.01f;  // m: contact points closer than this support a body

void MarkTouched(PhysicsEntry* e, uint64_t step) {
    if (e && e->body && !e->trigger) e->body->link()->touchedStep = step;
}

// Standing: all of its enabled wheels on the ground, or, without wheels, touching anything.
bool Standing(const BodyLink& L, uint64_t step) {
    int wheels = 0, grounded = 0;
    for (const WheelCollider* w : L.wheels) {
        if (!w->isActiveAndEnabled()) continue;
        ++wheels;
        if (w->isGrounded()) ++grounded;
    }
    return wheels > 0 ? grounded == wheels : L.touchedStep == step;
}

}  // namespace

void CatchFallenBodies(WorldImpl& w, float lowerBound) {
    const uint64_t step = w.scene.clock().fixedStepCount + 1;  // never 0, the unset value
    int n = w.dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = w.dispatcher.getManifoldByIndexInternal(i);
        for (int k = 0; k < m->getNumContacts(); ++k) {
            if (m->getContactPoint(k).getDistance() > kTouching) continue;
            MarkTouched(PhysicsEntry::Of(m->getBody0()), step);
            MarkTouched(PhysicsEntry::Of(m->getBody1()), step);
            break;
        }
    }
    for (Rigidbody* b : w.bodies) {
        BodyLink& L = *b->link();
        if (!L.rb || b->isKinematic) continue;
        // The pose physics has just written back, without asking the transform.
        if (!L.hasGroundPose || Standing(L, step)) {
            L.hasGroundPose = true;  // where it was first seen, until it stands somewhere
            L.groundPosition = L.currentPosition;
            L.groundRotation = L.currentRotation;
            continue;
        }
        if (L.currentPosition.y >= lowerBound) continue;
        Debug::Log("PhysicsWorld: '", b->name(), "' fell below the lower bound (y = ", lowerBound,
                   ") and is put back at (", L.groundPosition.x, ", ", L.groundPosition.y, ", ",
                   L.groundPosition.z, ")");
        b->transform().SetPositionAndRotation(L.groundPosition, L.groundRotation);
        b->SetVelocity(Vec3::zero);
        b->SetAngularVelocity(Vec3::zero);
    }
}

}  // namespace sawari
