#pragma once
// Varies the houses under its object (children named "House", from the house prefab) by seed:
// the water tank's colour, a stair hut on some roofs, a balcony with its railing on some fronts,
// and on some a shop's signboard over the door, its names taken in turn from `shops`
// ("Hindi|English" pairs separated by ';'). Nothing it adds has a collider.
#include <string>

#include "platform/core/Component.h"

namespace sawari {

class ComponentRegistry;

class HouseDressing : public Behaviour {
public:
    static void RegisterFields(ComponentRegistry& registry);
    int seed = 1;
    std::string shops;
    float shopShare = 0.4f;     // of the houses
    float balconyShare = 0.5f;  // of the houses
    float hutShare = 0.5f;      // of the houses

    void Start() override;
};

}  // namespace sawari
