#pragma once
// A component field's value as the scene format sees it, without any file format in it.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace sawari {

enum class FieldType {
    Bool,
    Int,
    Float,
    String,
    Vector2,
    Vector3,
    Color,
    Enum,       // an int written by name
    Reference,  // a scene object or component (weak in the component)
    Asset,      // a shared mesh, sprite or clip, found by path through the asset cache
};

const char* FieldTypeName(FieldType type);

// Enum values are ints; references are the object or component pointed at (none = null);
// assets are type-erased shared pointers whose kind the field names.
using FieldValue = std::variant<std::monostate, bool, int64_t, float, std::string, Vector2, Vector3,
                                Color, Object*, std::shared_ptr<const void>>;

}  // namespace sawari
