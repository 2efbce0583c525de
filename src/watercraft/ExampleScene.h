#pragma once
#include "platform/core/Component.h"

namespace sawari {

// The boat scene's menu: leaves the game.
class ExampleScene : public Behaviour {
public:
    void quit();
};

}  // namespace sawari
