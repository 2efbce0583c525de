#pragma once
// The humanoid's bone objects are found by name anywhere below the character.
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace sawari {

inline Transform* FindBone(const Transform& root, std::string_view name) {
    for (Transform* c : root.children()) {
        if (c->gameObject().name() == name) return c;
        if (Transform* deeper = FindBone(*c, name)) return deeper;
    }
    return nullptr;
}

}  // namespace sawari
