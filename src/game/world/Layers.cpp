/*
 * Names the game's own layers at the indices GameLayer fixes; Default and Water get no name here.
 */
#include "game/world/Layers.h"

#include "platform/core/Layers.h"

namespace sawari {

void RegisterGameLayers() {
    Layers::SetName(GameLayer::Player, "Player");
    Layers::SetName(GameLayer::Vehicle, "Vehicle");
    Layers::SetName(GameLayer::Minimap, "Minimap");
    Layers::SetName(GameLayer::Foliage, "Foliage");
    Layers::SetName(GameLayer::Bigmap, "Bigmap");
    Layers::SetName(GameLayer::Backdrop, "Backdrop");
}

}  // namespace sawari
