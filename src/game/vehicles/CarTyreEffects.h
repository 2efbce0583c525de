#pragma once
// What the car's tyres leave and make when they slip: skid marks on the ground under them (the
// riding effects' marks, one set per ground type) and a skid sound, louder the more they slip.
#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace sawari {

class AudioSource;
class CarController;
class WheelCollider;
struct WheelHit;
class qvGroundData;
class qvSkidmarkManager;

class CarTyreEffects : public Behaviour {
public:
    float slipThreshold = 0.35f;  // combined tyre slip above which a tyre marks and squeals
    float fullSlip = 0.9f;        // slip at which the mark is darkest and the sound loudest
    float markWidth = 0.2f;       // m
    std::shared_ptr<qvGroundData> groundData;
    std::array<Ref<WheelCollider>, 4> wheels;
    std::array<Ref<qvSkidmarkManager>, 4> marks;
    std::array<Ref<AudioSource>, 4> sounds;

    void Start() override;
    void Update() override;

private:
    int GroundIndex(const WheelHit& hit) const;
    std::array<int, 4> lastMark_{-1, -1, -1, -1};
};

// Adds the tyre effects to a car built by the car template.
void AddTyreEffects(Scene& scene, GameObject& root, CarController& car,
                    std::shared_ptr<qvGroundData> grounds);

}  // namespace sawari
