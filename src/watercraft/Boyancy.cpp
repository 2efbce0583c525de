#include "watercraft/Boyancy.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Random.h"

namespace sawari {

Rigidbody* Boyancy::body() {
    if (!body_) body_ = GetComponent<Rigidbody>();
    Rigidbody* rb = body_.get();
    if (!rb) Debug::LogErrorOnce(this, "Boyancy '" + name() + "' needs a Rigidbody on its object");
    return rb;
}

BoxCollider* Boyancy::box() {
    BoxCollider* b = GetComponent<BoxCollider>();
    if (!b) {
        Debug::LogErrorOnce(this, "Boyancy '" + name() + "' needs a BoxCollider on its object");
    }
    return b;
}

void Boyancy::Start() {
    // 1. The scene's ocean; without one the body never floats (it is not looked up again).
    ocean = Ocean::Instance(scene());
    // 2. Weight low in the hull keeps it upright.
    if (Rigidbody* rb = body()) rb->SetCenterOfMass({0, -1, 0});
    BuildSamples();
}

void Boyancy::BuildSamples() {
    // 3. Only the footprint of the box counts.
    BoxCollider* collider = box();
    const Vector3 size = collider ? collider->size() : Vec3::zero;
    // 4. The counts as they are now set the spacing.
    blobs.clear();
    sinkForces.clear();
    const float columns = ax;
    const float rows = ay;
    float sum = 0;
    // 5. x outer, z inner; the grid is centred on the object's origin.
    for (int i = 0; static_cast<float>(i) < columns; ++i) {
        for (int j = 0; static_cast<float>(j) < rows; ++j) {
            blobs.push_back({size.x * (static_cast<float>(i) / (columns - 1) - 0.5f), ypos,
                             size.z * (static_cast<float>(j) / (rows - 1) - 0.5f)});
            float r = Random::value();
            sinkForces.push_back(r * r);
            sum += r * r;
        }
    }
    // 6. Shares of sinkForce. Should every draw come out 0, the points share it evenly rather
    // than divide by zero.
    for (float& share : sinkForces) {
        share =
            sum > 0 ? share / sum * sinkForce : sinkForce / static_cast<float>(sinkForces.size());
    }
}

void Boyancy::FixedUpdate() {
    // 1.
    if (!ocean) return;
    Rigidbody* rb = body();
    if (!rb) return;
    const bool waves = ocean->isEnabled();
    const Transform& t = transform();
    // 2.
    for (size_t k = 0; k < blobs.size(); ++k) {
        Vector3 w = t.TransformPoint(blobs[k]);
        float vy = rb->GetPointVelocity(w).y;
        // Still water lies at world height 0 when the ocean is switched off.
        float f = waves ? mag * (w.y - ocean->GetWaterHeight(w.x, w.z)) : mag * w.y;
        if (sink) f = std::max(f, -kSinkingLiftCap) + (k < sinkForces.size() ? sinkForces[k] : 0);
        f += vy * dampCoeff;
        rb->AddForceAtPosition({0, -f, 0}, w);
    }
}

void Boyancy::AddFields(ComponentTypeBuilder<Boyancy> b) {
    using B = Boyancy;
    b.Field("mag", &B::mag, "N/m")
        .Range(0, 1e7)
        // The sample grid is held in memory: ax × ay points.
        .Field("ax", &B::ax)
        .Range(2, 64)
        .Field("ay", &B::ay)
        .Range(2, 64)
        .Field("ypos", &B::ypos, "m")
        .Range(-100, 100)
        .Field("dampCoeff", &B::dampCoeff, "N·s/m")
        .Range(0, 1e6)
        .Field("sink", &B::sink)
        .Field("sinkForce", &B::sinkForce, "N")
        .Range(0, 1e6)
        .Field("engine", &B::engine);
}

void Boyancy::RegisterFields(ComponentRegistry& r) {
    AddFields(r.Register<Boyancy>("Boyancy").As<Boyancy>());
}

}  // namespace sawari
