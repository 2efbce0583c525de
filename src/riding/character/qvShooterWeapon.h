#pragma once
#include "platform/packages/character/Firearm.h"

namespace sawari {

class ComponentRegistry;

// The riding package's firearm: per way of moving, whether the hands are posed on it.
class qvShooterWeapon : public Firearm {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    bool useIkOnCrawlingIdle = true;
    bool useIkOnCrawlingFree = true;
    bool useIkOnCrawlingStrafe = true;
    bool useIkOnFlyingIdle = true;
    bool useIkOnFlyingFree = true;
    bool useIkOnFlyingStrafe = true;
};

}  // namespace sawari
