/*
 * Sets a body's centre of mass from where this object stands: on waking it gives its position to
 * the nearest Rigidbody above it.
 */
#include "game/vehicles/CenterOfMassMarker.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"

namespace sawari {

void CenterOfMassMarker::RegisterFields(ComponentRegistry& r) {
    r.Register<CenterOfMassMarker>("CenterOfMassMarker");
}

void CenterOfMassMarker::Awake() {
    for (Transform* up = transform().parent(); up; up = up->parent()) {
        if (auto* body = up->gameObject().GetComponent<Rigidbody>()) {
            // Directly under the body, the local position is already in its frame; from deeper
            // down, the world position is converted.
            const bool child = up == transform().parent();
            body->SetCenterOfMass(child ? transform().localPosition()
                                        : up->InverseTransformPoint(transform().position()));
            return;
        }
    }
    Debug::LogWarning("CenterOfMassMarker '", name(), "': no body above it to place");
}

}  // namespace sawari
