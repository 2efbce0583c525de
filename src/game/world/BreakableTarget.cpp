/*
 * Swaps a whole object for its loose pieces when its health component reports death. Start
 * subscribes to that event, and OnDead leads to Break, which hides the body, shows the pieces and
 * pushes them apart.
 */
#include "game/world/BreakableTarget.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/packages/character/HealthController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

void BreakableTarget::Start() {
    health_ = GetComponent<HealthController>();
    if (HealthController* h = health_.get()) {
        // Removing first keeps a single subscription if Start runs again.
        h->onDead.RemoveListener(this, &BreakableTarget::OnDead);
        h->onDead.AddListener(this, &BreakableTarget::OnDead);
    }
}

void BreakableTarget::OnDead(GameObject* /*owner*/) {
    Break();
}

void BreakableTarget::Break() {
    // A second death report must not push the pieces again.
    if (broken_) return;
    broken_ = true;
    // Only the target's own body goes; the pieces below keep theirs.
    if (MeshRenderer* r = GetComponent<MeshRenderer>()) r->SetEnabled(false);
    for (Collider* c : gameObject().GetComponents<Collider>()) {
        if (!c->isTrigger()) c->SetEnabled(false);
    }
    GameObject* p = pieces.get();
    if (!p) return;
    // The pieces are woken before they are pushed.
    p->SetActive(true);
    Vector3 centre = transform().position();
    for (Rigidbody* rb : p->GetComponentsInChildren<Rigidbody>()) {
        Vector3 out = rb->transform().position() - centre;
        // Only the sideways offset sets the direction. An offset of (3, 1, 4) becomes (0.6, 0,
        // 0.8), and at speed 2 the push is (1.2, 1, 1.6).
        out.y = 0;
        float length = Vec3::Magnitude(out);
        // A piece directly above or below the centre has no sideways direction; it goes straight
        // up, and division by zero is avoided.
        Vector3 push = length > 0.001f ? out / length : Vector3(0, 0, 0);
        // VelocityChange ignores mass, so heavy and light pieces scatter equally fast.
        rb->AddForce((push + Vec3::up * 0.5f) * scatterSpeed, ForceMode::VelocityChange);
    }
}

void BreakableTarget::RegisterFields(ComponentRegistry& r) {
    r.Register<BreakableTarget>("BreakableTarget")
        .Reference("pieces", &BreakableTarget::pieces, "GameObject")
        .Field("scatterSpeed", &BreakableTarget::scatterSpeed, "m/s")
        .Range(0, 1000);
}

}  // namespace sawari
