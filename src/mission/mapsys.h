#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class ComponentRegistry;

// Opens and closes the big map (bound to buttons).
class mapsys : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    Ref<GameObject> bigmap;

    void OpenBigmap();
    void CloseBigmap();
};

}  // namespace sawari
