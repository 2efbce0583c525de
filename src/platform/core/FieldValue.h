#pragma once
// A component field's value as the scene format sees it, without any file format in it.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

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
    List,       // a list of entries, each an object of the fields its entry type registers
};

const char* FieldTypeName(FieldType type);

struct FieldRows;

// A list field's value: its entries, each the values of the entry's fields in the order they are
// registered. Compared by value.
class FieldList {
public:
    FieldList();
    explicit FieldList(FieldRows rows);
    const FieldRows& rows() const { return *rows_; }
    bool operator==(const FieldList& other) const;

private:
    std::shared_ptr<const FieldRows> rows_;
};

// Enum values are ints; references are the object or component pointed at (none = null);
// assets are type-erased shared pointers whose kind the field names.
using FieldValue = std::variant<std::monostate, bool, int64_t, float, std::string, Vector2, Vector3,
                                Color, Object*, std::shared_ptr<const void>, FieldList>;

struct FieldRows {
    std::vector<std::vector<FieldValue>> entries;
};

}  // namespace sawari
