/*
 * Finds registered component types by name or by runtime type, and words each field type as a
 * readable phrase. Both lookups scan types_ in registration order and return null when nothing
 * matches. Slot supplies the entry that Register fills in; each entry is allocated separately, so
 * its address holds while the list grows.
 */
#include "platform/core/ComponentRegistry.h"

namespace sawari {

const char* FieldTypeName(FieldType type) {
    switch (type) {
        case FieldType::Bool:
            return "true or false";
        case FieldType::Int:
            return "a whole number";
        case FieldType::Float:
            return "a number";
        case FieldType::String:
            return "a string";
        case FieldType::Vector2:
            return "an array of 2 numbers";
        case FieldType::Vector3:
            return "an array of 3 numbers";
        case FieldType::Color:
            return "an array of 3 or 4 numbers (r, g, b, a)";
        case FieldType::Enum:
            return "a name";
        case FieldType::Reference:
            return "a reference {\"ref\": \"path\"} or null";
        case FieldType::Asset:
            return "an asset path or null";
        case FieldType::List:
            return "a list of objects";
    }
    return "?";
}

// The result points into fields, so adding another field to this type can invalidate it.
const FieldInfo* ComponentTypeInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& f : fields) {
        if (f.name == fieldName) return &f;
    }
    return nullptr;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) const {
    for (const auto& t : types_) {
        if (t->name == name) return t.get();
    }
    return nullptr;
}

// Matches the exact type only: a subclass that is not registered itself is not found through its
// base.
const ComponentTypeInfo* ComponentRegistry::Find(const Component& component) const {
    const std::type_index type(typeid(component));
    for (const auto& t : types_) {
        if (t->type == type) return t.get();
    }
    return nullptr;
}

ComponentTypeInfo& ComponentRegistry::Slot(const std::string& name, std::type_index type) {
    for (auto& t : types_) {
        if (t->name == name) {
            *t = ComponentTypeInfo{};
            t->name = name;
            t->type = type;
            return *t;
        }
    }
    auto info = std::make_unique<ComponentTypeInfo>();
    info->name = name;
    info->type = type;
    types_.push_back(std::move(info));
    return *types_.back();
}

}  // namespace sawari
