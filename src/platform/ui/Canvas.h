#pragma once
#include "platform/core/Component.h"

namespace sawari {

// The root of a screen-space UI; switching it off hides everything under it.
class Canvas : public Behaviour {
public:
    int sortingOrder = 0;  // higher draws on top
    // While shown, the keyboard and pad focus moves only between its buttons (a menu over the
    // game); the topmost such canvas wins.
    bool modal = false;
};

}  // namespace sawari
