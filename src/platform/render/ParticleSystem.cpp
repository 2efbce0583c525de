#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace sawari {

float MinMaxCurve::Evaluate(float cycle, float random) const {
    switch (mode) {
        case Mode::Constant:
            return constant;
        case Mode::TwoConstants:
            return Mathf::Lerp(constantMin, constantMax, random);
        case Mode::Curve:
            return curve.Evaluate(cycle) * curveMultiplier;
    }
    return constant;
}

float ParticleSystem::SizeOf(const Particle& p) const {
    if (!overLifetime.enabled) return p.startSize;
    const float u = p.age / p.lifetime;
    return p.startSize * Mathf::Lerp(1, overLifetime.endSizeMultiplier, u);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    if (!overLifetime.enabled) return p.startColor;
    const float u = p.age / p.lifetime;
    const Color& e = overLifetime.endColorMultiplier;
    const Color& s = p.startColor;
    return Lerp(s, Color(s.r * e.r, s.g * e.g, s.b * e.b, s.a * e.a), u);
}

void ParticleSystem::Awake() {
    random_ = randomSeed ? randomSeed : 1;
    scene().System<ParticleSimulation>().Add(*this);
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    StopAndClear(false);
}

const std::vector<ParticleSystem*>& ParticleSystem::ChildSystems() const {
    // Kept between calls: effects play and stop their systems every frame.
    childBuffer_.clear();
    gameObject().GetComponentsInChildren<ParticleSystem>(childBuffer_, true);
    childBuffer_.erase(std::remove(childBuffer_.begin(), childBuffer_.end(), this),
                       childBuffer_.end());
    return childBuffer_;
}

void ParticleSystem::Play(bool withChildren) {
    if (!playing_ || !emitting_) {
        time_ = 0;
        rateCarry_ = 0;
        distanceCarry_ = 0;
        lastPosition_ = transform().position();
        hasLastPosition_ = true;
    }
    playing_ = true;
    emitting_ = true;
    if (withChildren)
        for (ParticleSystem* c : ChildSystems()) c->Play(false);
}

void ParticleSystem::Stop(bool withChildren) {
    playing_ = false;
    emitting_ = false;
    if (withChildren)
        for (ParticleSystem* c : ChildSystems()) c->Stop(false);
}

void ParticleSystem::StopAndClear(bool withChildren) {
    Stop(withChildren);
    Clear(withChildren);
}

void ParticleSystem::Clear(bool withChildren) {
    particles_.clear();
    dead_ = 0;
    if (withChildren)
        for (ParticleSystem* c : ChildSystems()) c->Clear(false);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (emitting_ || particleCount() > 0) return true;
    if (!withChildren) return false;
    for (ParticleSystem* c : ChildSystems())
        if (c->IsAlive(false)) return true;
    return false;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

// xorshift32: small, fast and the same on every machine.
float ParticleSystem::Random01() {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return float(random_ >> 8) / float(1u << 24);
}

float ParticleSystem::ConeCosine() {
    if (!coneKnown_ || coneAngle_ != shape.angle) {
        coneCosine_ = std::cos(Mathf::Clamp(shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad);
        coneAngle_ = shape.angle;
        coneKnown_ = true;
    }
    return coneCosine_;
}

void ParticleSystem::EmitOne() {
    if (particleCount() >= std::max(main.maxParticles, 0)) return;
    if (particles_.capacity() == 0) particles_.reserve(size_t(std::max(main.maxParticles, 0)));
    if (particles_.size() == particles_.capacity()) DropDead();
    const float cycle = main.duration > 0 ? Mathf::Clamp01(time_ / main.duration) : 0.0f;
    if (!scene().rendering) {
        EmitUnseen(cycle);
        return;
    }
    Vector3 position(0), direction = Vec3::forward;
    switch (shape.type) {
        case ShapeType::None:
            break;
        case ShapeType::Cone: {
            // Uniform over the cap of directions within `angle` of +Z, born on the base disc.
            const float cosMax = ConeCosine();
            const float cosT = 1 - Random01() * (1 - cosMax);
            const float sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
            const float phi = Random01() * 2 * Mathf::PI;
            direction = Vector3(sinT * std::cos(phi), sinT * std::sin(phi), cosT);
            const float r = shape.radius * std::sqrt(Random01());
            const float psi = Random01() * 2 * Mathf::PI;
            position = Vector3(r * std::cos(psi), r * std::sin(psi), 0);
            break;
        }
        case ShapeType::Sphere: {
            const float z = 2 * Random01() - 1;
            const float phi = Random01() * 2 * Mathf::PI;
            const float s = std::sqrt(std::max(0.0f, 1 - z * z));
            direction = Vector3(s * std::cos(phi), s * std::sin(phi), z);
            position = direction * (shape.radius * std::cbrt(Random01()));
            break;
        }
    }
    Particle p;
    p.lifetime = main.startLifetime.Evaluate(cycle, Random01());
    const float speed = main.startSpeed.Evaluate(cycle, Random01());
    p.startSize = main.startSize.Evaluate(cycle, Random01());
    p.startColor = main.startColor;
    if (main.simulationSpace == SimulationSpace::World) {
        p.position = transform().TransformPoint(position);
        p.velocity = transform().TransformDirection(direction) * speed;
    } else {
        p.position = position;
        p.velocity = direction * speed;
    }
    Place(p);
}

// Nothing is drawn: a particle keeps only its life, so that the system lives and dies as a
// drawn one would. The same random numbers are drawn in the same order; it has no size, so a
// frame drawn later shows nothing of it.
void ParticleSystem::EmitUnseen(float cycle) {
    const int shapeDraws =
        shape.type == ShapeType::Cone ? 4 : (shape.type == ShapeType::Sphere ? 3 : 0);
    for (int i = 0; i < shapeDraws; ++i) Random01();
    Particle p;
    p.lifetime = main.startLifetime.Evaluate(cycle, Random01());
    Random01();  // the speed's
    Random01();  // the size's
    p.startSize = 0;
    Place(p);
}

void ParticleSystem::Place(Particle& p) {
    p.movedTo = clock_;
    p.movedToArea = clockArea_;
    p.bornAt = clock_;
    p.diesAt = clock_ + double(p.lifetime);
    if (!(p.lifetime > 0)) return;
    // Mostly the newest dies last; a shorter life is placed among the others.
    if (particles_.empty() || particles_.back().diesAt <= p.diesAt) {
        particles_.push_back(p);
        return;
    }
    auto at = std::upper_bound(particles_.begin() + std::ptrdiff_t(dead_), particles_.end(),
                               p.diesAt, [](double t, const Particle& q) { return t < q.diesAt; });
    particles_.insert(at, p);
}

void ParticleSystem::RunBursts(float from, float to) {
    for (const Burst& b : emission.bursts) {
        const int repeats = b.cycleCount > 0 ? b.cycleCount : 1 << 30;
        const float interval = std::max(b.repeatInterval, 1e-4f);
        for (int k = 0; k < repeats; ++k) {
            const float t = b.time + k * interval;
            if (t >= to) break;
            if (t < from) continue;
            if (Random01() >= b.probability) continue;
            const float cycle = main.duration > 0 ? Mathf::Clamp01(t / main.duration) : 0.0f;
            Emit(int(b.count.Evaluate(cycle, Random01())));
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Motion waits until someone looks, unless the pull changes (a turning local system):
    // then what is owed is settled under the old one first.
    Vector3 gravity(0, -9.81f * main.gravityModifier, 0);
    if (main.simulationSpace == SimulationSpace::Local && main.gravityModifier != 0)
        gravity = transform().InverseTransformDirection(gravity);
    if (gravity != gravity_) {
        CatchUp();
        gravity_ = gravity;
    }
    clock_ += dt;
    clockArea_ += dt * clock_;
    while (dead_ < particles_.size() && particles_[dead_].diesAt <= clock_) ++dead_;
    // Dropped in one move once they outnumber the living: each particle is moved about once.
    if (dead_ > 0 && dead_ * 2 >= particles_.size()) DropDead();
    if (!emitting_) {
        if (particleCount() == 0) playing_ = false;
        return;
    }
    // The cycle, with its bursts; a looping system starts the next cycle at once.
    float from = time_, remaining = dt;
    const float duration = std::max(main.duration, 1e-4f);
    while (remaining > 0) {
        const float to = std::min(from + remaining, duration);
        if (emission.enabled) RunBursts(from, to);
        remaining -= to - from;
        from = to;
        // Frame times rarely sum to the duration exactly; a hair short counts as there.
        if (from < duration - 1e-5f) break;
        if (!main.looping) {
            emitting_ = false;
            break;
        }
        from = 0;
    }
    time_ = from;
    if (!emission.enabled) {
        // Forgetting the position is cheaper than tracking it, and switching emission on
        // again still adds no sudden run: distance counts from then.
        hasLastPosition_ = false;
        return;
    }
    rateCarry_ += std::max(emission.rateOverTimeMultiplier, 0.0f) * dt;
    if (emission.rateOverDistanceMultiplier > 0) {
        const Vector3 here = transform().position();
        const float moved = hasLastPosition_ ? Vec3::Distance(here, lastPosition_) : 0.0f;
        lastPosition_ = here;
        hasLastPosition_ = true;
        distanceCarry_ += emission.rateOverDistanceMultiplier * moved;
    } else {
        // As with emission off: the system's place is read only when distance counts.
        hasLastPosition_ = false;
    }
    // The small allowance keeps 60 sixtieths of a second from summing to just under one.
    const int fromTime = int(rateCarry_ + 1e-6);
    const int fromDistance = int(distanceCarry_ + 1e-6);
    rateCarry_ -= fromTime;
    distanceCarry_ -= fromDistance;
    Emit(fromTime + fromDistance);
}

void ParticleSystem::DropDead() const {
    particles_.erase(particles_.begin(), particles_.begin() + std::ptrdiff_t(dead_));
    dead_ = 0;
}

void ParticleSystem::CatchUp() const {
    DropDead();
    for (Particle& p : particles_) {
        p.age = static_cast<float>(clock_ - p.bornAt);
        const double span = clock_ - p.movedTo;
        if (span <= 0) continue;
        // Over steps h_i ending at t_i: v += g·Σh_i, x += v0·Σh_i + g·Σh_i·(t_i − t0).
        const double area = clockArea_ - p.movedToArea - p.movedTo * span;
        p.position += p.velocity * static_cast<float>(span) + gravity_ * static_cast<float>(area);
        p.velocity += gravity_ * static_cast<float>(span);
        p.movedTo = clock_;
        p.movedToArea = clockArea_;
    }
}

void ParticleSimulation::Animate(float dt) {
    systems_.erase(std::remove_if(systems_.begin(), systems_.end(),
                                  [](const Ref<ParticleSystem>& s) { return !s; }),
                   systems_.end());
    for (const Ref<ParticleSystem>& s : systems_)
        if (s->gameObject().activeInHierarchy()) s->Simulate(dt);
}

}  // namespace sawari
