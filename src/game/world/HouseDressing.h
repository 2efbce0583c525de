#pragma once
// Varies the houses under its object (children named "House", from the house prefab) by seed:
// a third storey on some, a tiled gable or a tin sheet instead of the flat roof on some, the
// water tank's colour, a stair hut on some flat roofs, a balcony with its railing on some fronts,
// a framed door; and on some of the houses whose front faces the road `shopStreet` (any house
// when it names none) an open shop on the ground floor (shutter rolled up, counter, awning) under a
// signboard, its names taken in turn from `shops` ("Hindi|English" pairs separated by ';'). Nothing
// it adds has a collider; a taller house's own collider grows with it.
#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace sawari {

class ComponentRegistry;
class Sprite;

class HouseDressing : public Behaviour {
public:
    static void RegisterFields(ComponentRegistry& registry);
    int seed = 1;
    std::string shops;
    float shopShare = 0.4f;               // of the houses
    float balconyShare = 0.5f;            // of the houses
    float hutShare = 0.5f;                // of the flat roofs
    float tallShare = 0;                  // of the houses: a third storey
    float pitchedShare = 0;               // of the houses: a tiled gable roof
    float tinShare = 0;                   // of the houses: a tin sheet roof
    std::string shopStreet;               // the Road object's name
    float shopRoad = 6;                   // m from the front to the street's edge, for a shop front
    std::shared_ptr<Sprite> tileTexture;  // the gable roofs' tiles, a repeat 1.6 × 1.2 m
    std::shared_ptr<Sprite> tinTexture;   // the tin sheets
    std::shared_ptr<Sprite> shopTexture;  // an open shop's room and shelves, over the opening
    std::shared_ptr<Sprite> doorTexture;  // the house doors

    void Start() override;
};

}  // namespace sawari
