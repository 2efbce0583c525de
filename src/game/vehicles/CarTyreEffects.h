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
class ComponentRegistry;
class WheelCollider;
struct WheelHit;
class qvGroundData;
class qvSkidmarkManager;

class CarTyreEffects : public Behaviour {
public:
    // The fields a prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    float slipThreshold = 0.35f;  // combined tyre slip above which a tyre marks and squeals
    float fullSlip = 0.9f;        // slip at which the mark is darkest and the sound loudest
    float markWidth = 0.2f;       // m
    float skidVolume = 0.6f;      // the squeal's volume at full slip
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

// Binds the prefab's tyre effects (a CarTyreEffects on the root) to the car's wheels, with a
// holder of marks and a squeal for each.
void AddTyreEffects(Scene& scene, GameObject& root, CarController& car,
                    std::shared_ptr<qvGroundData> grounds);

}  // namespace sawari
