#pragma once
// Components register their fields once (name, member, type, unit); the scene loader and saver
// read and write components through these entries only. Registration is explicit: every
// library has a function that registers its components, called by the app and test setup.
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/FieldValue.h"
#include "platform/core/GameObject.h"

namespace sawari {

struct FieldInfo {
    std::string name;  // "size", or "main.duration" for a field of a nested struct
    FieldType type = FieldType::Float;
    std::string unit;                    // "m", "kg", "degrees", "m/s", or empty
    std::vector<std::string> enumNames;  // Enum: the name of each value, in value order
    std::string kind;                    // Asset: "mesh", "texture", "clip"; Reference: type
    // Inclusive bounds of a number, a whole number or each part of a vector or colour. Whole
    // numbers start with their member's limits and numbers with a float's, so nothing wraps or
    // turns infinite; Range() narrows them.
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    std::function<FieldValue(const Component&)> get;
    // False when the value does not fit the field (a reference to the wrong type).
    std::function<bool(Component&, const FieldValue&)> set;
    // List: the fields of one entry, and the values of a new entry (the entry type's defaults).
    std::vector<FieldInfo> entryFields;
    std::function<std::vector<FieldValue>()> newEntry;
    // A field of a list's entry, read and written on the entry itself.
    std::function<FieldValue(const void*)> getEntry;
    std::function<bool(void*, const FieldValue&)> setEntry;
};

struct ComponentTypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    std::function<Component&(GameObject&)> add;
    // A detached default instance, for writing only the fields that differ from it.
    std::function<std::unique_ptr<Component>()> makeDefault;

    const FieldInfo* FindField(std::string_view fieldName) const;
};

namespace registry_detail {
template <class M>
constexpr FieldType TypeOf() {
    if constexpr (std::is_same_v<M, bool>)
        return FieldType::Bool;
    else if constexpr (std::is_enum_v<M>)
        return FieldType::Enum;
    else if constexpr (std::is_integral_v<M>)
        return FieldType::Int;
    else if constexpr (std::is_same_v<M, float>)
        return FieldType::Float;
    else if constexpr (std::is_same_v<M, std::string>)
        return FieldType::String;
    else if constexpr (std::is_same_v<M, Vector2>)
        return FieldType::Vector2;
    else if constexpr (std::is_same_v<M, Vector3>)
        return FieldType::Vector3;
    else if constexpr (std::is_same_v<M, Color>)
        return FieldType::Color;
    else
        static_assert(sizeof(M) == 0, "no field type for this member");
}
// The values a member of type M can hold without wrapping or becoming infinite.
template <class M>
void NaturalBounds(double& lo, double& hi) {
    if constexpr (std::is_integral_v<M> && !std::is_same_v<M, bool>) {
        lo = static_cast<double>(std::numeric_limits<M>::lowest());
        hi = static_cast<double>(std::numeric_limits<M>::max());
    } else if constexpr (std::is_same_v<M, float> || std::is_same_v<M, Vector2> ||
                         std::is_same_v<M, Vector3> || std::is_same_v<M, Color>) {
        lo = -static_cast<double>(std::numeric_limits<float>::max());
        hi = static_cast<double>(std::numeric_limits<float>::max());
    }
}
template <class M>
FieldValue Wrap(const M& v) {
    if constexpr (std::is_same_v<M, bool>)
        return v;
    else if constexpr (std::is_enum_v<M> || std::is_integral_v<M>)
        return static_cast<int64_t>(v);
    else
        return v;
}
template <class M>
bool Unwrap(const FieldValue& in, M& out) {
    if constexpr (std::is_same_v<M, bool>) {
        if (auto* p = std::get_if<bool>(&in)) return out = *p, true;
        return false;
    } else if constexpr (std::is_enum_v<M> || std::is_integral_v<M>) {
        if (auto* p = std::get_if<int64_t>(&in)) return out = static_cast<M>(*p), true;
        return false;
    } else {
        if (auto* p = std::get_if<M>(&in)) return out = *p, true;
        return false;
    }
}
}  // namespace registry_detail

// The fields of one entry of a list field (a particle system's bursts), like a component's.
template <class E>
class ListEntryBuilder {
public:
    template <class M>
    ListEntryBuilder& Field(std::string name, M E::*member, std::string unit = {}) {
        return Property<M>(
            std::move(name), [member](const E& e) -> M { return e.*member; },
            [member](E& e, const M& v) { e.*member = v; }, std::move(unit));
    }
    template <class M, class G, class S>
    ListEntryBuilder& Property(std::string name, G getter, S setter, std::string unit = {}) {
        FieldInfo f;
        f.name = std::move(name);
        f.type = registry_detail::TypeOf<M>();
        f.unit = std::move(unit);
        registry_detail::NaturalBounds<M>(f.min, f.max);
        f.getEntry = [getter](const void* e) {
            return registry_detail::Wrap<M>(getter(*static_cast<const E*>(e)));
        };
        f.setEntry = [setter](void* e, const FieldValue& v) {
            M m{};
            if (!registry_detail::Unwrap<M>(v, m)) return false;
            setter(*static_cast<E*>(e), m);
            return true;
        };
        fields.push_back(std::move(f));
        return *this;
    }
    ListEntryBuilder& Range(double lo, double hi) {
        FieldInfo& f = fields.back();
        f.min = std::max(f.min, lo);
        f.max = std::min(f.max, hi);
        return *this;
    }

    std::vector<FieldInfo> fields;
};

// Adds fields to one registered type: registry.Register<Rigidbody>("Rigidbody")
//     .Field("mass", &Rigidbody::mass, "kg").Field("drag", &Rigidbody::drag, "1/s");
template <class C>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentTypeInfo& info) : info_(info) {}

    template <class M, class B>
    ComponentTypeBuilder& Field(std::string name, M B::*member, std::string unit = {}) {
        static_assert(std::is_base_of_v<B, C>);
        return Property<M>(
            std::move(name), [member](const C& c) -> M { return c.*member; },
            [member](C& c, const M& v) { c.*member = v; }, std::move(unit));
    }
    // A field of a struct member: ("main.duration", &ParticleSystem::main, &MainModule::duration).
    template <class M, class S, class B>
    ComponentTypeBuilder& Field(std::string name, S B::*outer, M S::*inner, std::string unit = {}) {
        static_assert(std::is_base_of_v<B, C>);
        return Property<M>(
            std::move(name), [outer, inner](const C& c) -> M { return (c.*outer).*inner; },
            [outer, inner](C& c, const M& v) { (c.*outer).*inner = v; }, std::move(unit));
    }
    // An enum written by the names of its values, in value order.
    template <class E, class B>
    ComponentTypeBuilder& Enum(std::string name, E B::*member, std::vector<std::string> names) {
        Field(std::move(name), member);
        info_.fields.back().enumNames = std::move(names);
        return *this;
    }
    template <class E, class S, class B>
    ComponentTypeBuilder& Enum(std::string name, S B::*outer, E S::*inner,
                               std::vector<std::string> names) {
        Field(std::move(name), outer, inner);
        info_.fields.back().enumNames = std::move(names);
        return *this;
    }
    // Read and written through functions (a setter that clamps, a value kept elsewhere).
    template <class M, class G, class S>
    ComponentTypeBuilder& Property(std::string name, G getter, S setter, std::string unit = {}) {
        FieldInfo f;
        f.name = std::move(name);
        f.type = registry_detail::TypeOf<M>();
        f.unit = std::move(unit);
        registry_detail::NaturalBounds<M>(f.min, f.max);
        f.get = [getter](const Component& c) {
            return registry_detail::Wrap<M>(getter(static_cast<const C&>(c)));
        };
        f.set = [setter](Component& c, const FieldValue& v) {
            M m{};
            if (!registry_detail::Unwrap<M>(v, m)) return false;
            setter(static_cast<C&>(c), m);
            return true;
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // The same entry seen as a base class, so a base registers its fields on a subclass.
    template <class B>
    ComponentTypeBuilder<B> As() {
        static_assert(std::is_base_of_v<B, C>);
        return ComponentTypeBuilder<B>(info_);
    }
    // Narrows the last field to [lo, hi] (each part of a vector or colour): a file's value
    // outside is refused with its place, like an unknown field.
    ComponentTypeBuilder& Range(double lo, double hi) {
        FieldInfo& f = info_.fields.back();
        f.min = std::max(f.min, lo);
        f.max = std::min(f.max, hi);
        return *this;
    }
    // The last field is a 32-bit layer mask, written as an unsigned or a signed int (-5121).
    ComponentTypeBuilder& Mask() {
        FieldInfo& f = info_.fields.back();
        f.min = static_cast<double>(std::numeric_limits<int32_t>::lowest());
        f.max = static_cast<double>(std::numeric_limits<uint32_t>::max());
        return *this;
    }
    // A list of entries of a struct member, each entry's fields described by `describe`
    // (a ListEntryBuilder<E>&): ("emission.bursts", &PS::emission, &EmissionModule::bursts, ...).
    // A file's list replaces the whole list; an entry's fields left out keep E's defaults.
    template <class E, class S, class B, class D>
    ComponentTypeBuilder& List(std::string name, S B::*outer, std::vector<E> S::*inner,
                               D describe) {
        static_assert(std::is_base_of_v<B, C>);
        return ListOf<E>(
            std::move(name),
            [outer, inner](const C& c) -> const std::vector<E>& { return (c.*outer).*inner; },
            [outer, inner](C& c) -> std::vector<E>& { return (c.*outer).*inner; }, describe);
    }
    template <class E, class B, class D>
    ComponentTypeBuilder& List(std::string name, std::vector<E> B::*member, D describe) {
        static_assert(std::is_base_of_v<B, C>);
        return ListOf<E>(
            std::move(name), [member](const C& c) -> const std::vector<E>& { return c.*member; },
            [member](C& c) -> std::vector<E>& { return c.*member; }, describe);
    }
    // A weak reference to a scene object or component of type T (Transform, Text, ...).
    template <class T, class B>
    ComponentTypeBuilder& Reference(std::string name, Ref<T> B::*member, std::string typeName) {
        static_assert(std::is_base_of_v<B, C>);
        FieldInfo f;
        f.name = std::move(name);
        f.type = FieldType::Reference;
        f.kind = std::move(typeName);
        f.get = [member](const Component& c) -> FieldValue {
            return static_cast<Object*>((static_cast<const C&>(c).*member).get());
        };
        f.set = [member](Component& c, const FieldValue& v) {
            auto* p = std::get_if<Object*>(&v);
            if (!p) return false;
            T* t = *p ? dynamic_cast<T*>(*p) : nullptr;
            if (*p && !t) return false;
            static_cast<C&>(c).*member = t;
            return true;
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // One entry of a list of weak references, as its own field ("CementBori.2"); setting it
    // grows the list to hold the index.
    template <class T, class B>
    ComponentTypeBuilder& ReferenceAt(std::string name, std::vector<Ref<T>> B::*member,
                                      size_t index, std::string typeName) {
        static_assert(std::is_base_of_v<B, C>);
        FieldInfo f;
        f.name = std::move(name);
        f.type = FieldType::Reference;
        f.kind = std::move(typeName);
        f.get = [member, index](const Component& c) -> FieldValue {
            const auto& list = static_cast<const C&>(c).*member;
            return static_cast<Object*>(index < list.size() ? list[index].get() : nullptr);
        };
        f.set = [member, index](Component& c, const FieldValue& v) {
            auto* p = std::get_if<Object*>(&v);
            if (!p) return false;
            T* t = *p ? dynamic_cast<T*>(*p) : nullptr;
            if (*p && !t) return false;
            auto& list = static_cast<C&>(c).*member;
            if (list.size() <= index) list.resize(index + 1);
            list[index] = t;
            return true;
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // One slot of a fixed array of weak references ("wheelColliders.2").
    template <class T, size_t N, class B>
    ComponentTypeBuilder& ReferenceAt(std::string name, std::array<Ref<T>, N> B::*member,
                                      size_t index, std::string typeName) {
        static_assert(std::is_base_of_v<B, C>);
        FieldInfo f;
        f.name = std::move(name);
        f.type = FieldType::Reference;
        f.kind = std::move(typeName);
        f.get = [member, index](const Component& c) -> FieldValue {
            return static_cast<Object*>((static_cast<const C&>(c).*member)[index].get());
        };
        f.set = [member, index](Component& c, const FieldValue& v) {
            auto* p = std::get_if<Object*>(&v);
            if (!p) return false;
            T* t = *p ? dynamic_cast<T*>(*p) : nullptr;
            if (*p && !t) return false;
            (static_cast<C&>(c).*member)[index] = t;
            return true;
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // A shared asset of the given kind ("mesh", "texture", "clip") held as shared_ptr<T>.
    template <class T, class B>
    ComponentTypeBuilder& Asset(std::string name, std::shared_ptr<T> B::*member, std::string kind) {
        static_assert(std::is_base_of_v<B, C>);
        FieldInfo f;
        f.name = std::move(name);
        f.type = FieldType::Asset;
        f.kind = std::move(kind);
        f.get = [member](const Component& c) -> FieldValue {
            return std::shared_ptr<const void>(static_cast<const C&>(c).*member);
        };
        f.set = [member](Component& c, const FieldValue& v) {
            auto* p = std::get_if<std::shared_ptr<const void>>(&v);
            if (!p) return false;
            // The loader hands over an asset of the kind this field names.
            using Mutable = std::remove_const_t<T>;
            static_cast<C&>(c).*member =
                std::const_pointer_cast<Mutable>(std::static_pointer_cast<const Mutable>(*p));
            return true;
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // An asset handed to functions: the getter returns the asset (or none), the setter gets it.
    template <class G, class S>
    ComponentTypeBuilder& AssetProperty(std::string name, std::string kind, G getter, S setter) {
        FieldInfo f;
        f.name = std::move(name);
        f.type = FieldType::Asset;
        f.kind = std::move(kind);
        f.get = [getter](const Component& c) -> FieldValue {
            return getter(static_cast<const C&>(c));
        };
        f.set = [setter](Component& c, const FieldValue& v) {
            auto* p = std::get_if<std::shared_ptr<const void>>(&v);
            if (!p) return false;
            setter(static_cast<C&>(c), *p);
            return true;
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

private:
    template <class E, class R, class W, class D>
    ComponentTypeBuilder& ListOf(std::string name, R read, W write, D describe) {
        ListEntryBuilder<E> entry;
        describe(entry);
        auto items = std::make_shared<const std::vector<FieldInfo>>(entry.fields);
        FieldInfo f;
        f.name = std::move(name);
        f.type = FieldType::List;
        f.entryFields = entry.fields;
        f.newEntry = [items] {
            const E fresh{};
            std::vector<FieldValue> row;
            for (const FieldInfo& i : *items) row.push_back(i.getEntry(&fresh));
            return row;
        };
        f.get = [items, read](const Component& c) -> FieldValue {
            FieldRows rows;
            for (const E& e : read(static_cast<const C&>(c))) {
                std::vector<FieldValue>& row = rows.entries.emplace_back();
                for (const FieldInfo& i : *items) row.push_back(i.getEntry(&e));
            }
            return FieldList(std::move(rows));
        };
        f.set = [items, write](Component& c, const FieldValue& v) {
            auto* list = std::get_if<FieldList>(&v);
            if (!list) return false;
            std::vector<E> out;
            for (const std::vector<FieldValue>& row : list->rows().entries) {
                if (row.size() != items->size()) return false;
                E& e = out.emplace_back();
                for (size_t i = 0; i < row.size(); ++i) {
                    if (!(*items)[i].setEntry(&e, row[i])) return false;
                }
            }
            write(static_cast<C&>(c)) = std::move(out);
            return true;
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    ComponentTypeInfo& info_;
};

class ComponentRegistry {
public:
    // Registering a name again replaces its entry (tests register their own kinds).
    template <class C>
    ComponentTypeBuilder<C> Register(std::string name) {
        ComponentTypeInfo& info = Slot(name, typeid(C));
        info.add = [](GameObject& g) -> Component& { return g.AddComponent<C>(); };
        if constexpr (std::is_default_constructible_v<C>) {
            info.makeDefault = [] { return std::unique_ptr<Component>(std::make_unique<C>()); };
        }
        return ComponentTypeBuilder<C>(info);
    }

    const ComponentTypeInfo* Find(std::string_view name) const;
    // By the component's own (most derived) type.
    const ComponentTypeInfo* Find(const Component& component) const;
    const std::vector<std::unique_ptr<ComponentTypeInfo>>& types() const { return types_; }

private:
    ComponentTypeInfo& Slot(const std::string& name, std::type_index type);
    std::vector<std::unique_ptr<ComponentTypeInfo>> types_;
};

}  // namespace sawari
