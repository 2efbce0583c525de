#pragma once
// Particles as data: the system emits and moves them on the CPU; the renderer draws what
// particles() holds as camera-facing quads.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Math.h"

namespace sawari {

// A value that is one constant, a random pick between two, or a curve over the system's
// cycle (0..1) times a multiplier.
struct MinMaxCurve {
    enum class Mode { Constant, TwoConstants, Curve };
    Mode mode = Mode::Constant;
    float constant = 0;
    float constantMin = 0;
    float constantMax = 0;
    AnimationCurve curve;
    float curveMultiplier = 1;

    MinMaxCurve() = default;
    MinMaxCurve(float c) : constant(c) {}
    MinMaxCurve(float lo, float hi) : mode(Mode::TwoConstants), constantMin(lo), constantMax(hi) {}
    MinMaxCurve(float multiplier, AnimationCurve c)
        : mode(Mode::Curve), curve(std::move(c)), curveMultiplier(multiplier) {}

    // `random` in 0..1 picks between two constants; `cycle` in 0..1 reads the curve.
    float Evaluate(float cycle, float random) const;
};

class ParticleSystem : public Component {
public:
    enum class SimulationSpace { Local, World };
    enum class ShapeType { None, Cone, Sphere };

    struct Burst {
        float time = 0;  // s into the cycle
        MinMaxCurve count{30.0f};
        int cycleCount = 1;            // repeats; 0 repeats for as long as the system emits
        float repeatInterval = 0.01f;  // s
        float probability = 1;         // 0..1
    };
    struct MainModule {
        float duration = 5;  // s: one cycle
        bool looping = true;
        MinMaxCurve startLifetime{5.0f};  // s
        MinMaxCurve startSpeed{5.0f};     // m/s along the shape's direction
        MinMaxCurve startSize{1.0f};      // m
        Color startColor = Color::White();
        float gravityModifier = 0;  // × (0, -9.81, 0)
        int maxParticles = 1000;
        bool playOnAwake = true;
        SimulationSpace simulationSpace = SimulationSpace::Local;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTimeMultiplier = 10;     // particles per second
        float rateOverDistanceMultiplier = 0;  // particles per metre the system moves
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        ShapeType type = ShapeType::Cone;  // opens along local +Z
        float angle = 25;                  // degrees from the axis (cone)
        float radius = 1;                  // m: where particles are born (cone base, sphere)
    };
    // Size and colour follow the particle's age from start to these multipliers.
    struct LifetimeModule {
        bool enabled = false;
        float endSizeMultiplier = 1;
        Color endColorMultiplier = Color::White();
    };
    // Particles are kept in the order they die; each step drops the few whose time is up.
    // Motion and age are caught up when the particles are looked at (particles()), and size
    // and colour are worked out when asked (SizeOf, ColorOf): only what is drawn pays for them.
    struct Particle {
        Vector3 position{0};  // in the simulation space
        Vector3 velocity{0};
        float startSize = 1;
        Color startColor = Color::White();
        float age = 0;  // s, as of the last look
        float lifetime = 1;
        double bornAt = 0;       // the system's clock at birth
        double diesAt = 0;       // and at death
        double movedTo = 0;      // the system's clock position and velocity hold at
        double movedToArea = 0;  // the system's clock area then
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    LifetimeModule overLifetime;
    uint32_t randomSeed = 1;

    void Awake() override;
    void OnEnable() override;
    // A switched-off system shows nothing and starts afresh when switched on again.
    void OnDisable() override;

    // Starts the cycle (and emission) here and in every particle system below this object.
    void Play(bool withChildren = true);
    // Stops emitting; living particles play out.
    void Stop(bool withChildren = true);
    // Stops and removes every particle.
    void StopAndClear(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Still emitting or has living particles (here or, with children, below).
    bool IsAlive(bool withChildren = true) const;
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size() - dead_); }
    const std::vector<Particle>& particles() const {
        CatchUp();
        return particles_;
    }
    // A living particle's size (m) and colour at its age.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;
    // Every particle system on child objects (inactive ones too), nearest first; valid until
    // the next call.
    const std::vector<ParticleSystem*>& ChildSystems() const;

    // One step of emission and motion; the scene's ParticleSimulation calls it every frame.
    void Simulate(float dt);

private:
    float Random01();
    // cos of the cone's angle, kept while the angle holds: every particle born asks.
    float ConeCosine();
    bool coneKnown_ = false;
    float coneAngle_ = 0;
    float coneCosine_ = 1;
    mutable std::vector<ParticleSystem*> childBuffer_;
    void EmitOne();
    void EmitUnseen(float cycle);
    // Gives a new particle its clock and puts it among the others in the order they die.
    void Place(Particle& p);
    void RunBursts(float from, float to);

    // Drops the dead, then moves every particle from where it was last moved to the clock,
    // under `gravity_` (semi-implicit Euler summed over the steps between), and sets its age.
    void CatchUp() const;
    void DropDead() const;

    // Ordered by diesAt; the first dead_ have died and are not yet dropped.
    mutable std::vector<Particle> particles_;
    mutable size_t dead_ = 0;
    // Simulated time, and the sum over steps of step × time at its end: together they give the
    // semi-implicit Euler motion of any stretch of steps under one gravity at once.
    double clock_ = 0;
    double clockArea_ = 0;
    Vector3 gravity_{0};  // of the steps not yet caught up (simulation space)
    uint32_t random_ = 1;
    float time_ = 0;
    double rateCarry_ = 0;      // particles owed by time
    double distanceCarry_ = 0;  // particles owed by distance
    Vector3 lastPosition_{0};
    bool hasLastPosition_ = false;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace sawari

namespace sawari {

class Scene;

// Moves every particle system of the scene once a frame, after the frame's updates.
class ParticleSimulation : public SceneSystem {
public:
    explicit ParticleSimulation(Scene&) {}
    void Add(ParticleSystem& system) { systems_.emplace_back(&system); }
    void Animate(float dt) override;

private:
    std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace sawari
