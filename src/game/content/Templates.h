#pragma once
// The game's code templates by name, for scenes that name them.
#include <string_view>

#include "platform/core/Scene.h"

namespace sawari {

// Null when no template has the name.
const Template* FindTemplate(std::string_view name);

}  // namespace sawari
