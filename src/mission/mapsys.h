#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

// Opens and closes the big map (bound to buttons).
class mapsys : public Behaviour {
public:
    Ref<GameObject> bigmap;

    void OpenBigmap();
    void CloseBigmap();
};

}  // namespace sawari
