#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// A value of the field's type that differs from `v`.
FieldValue Other(const FieldInfo& f, const FieldValue& v, AssetCache& assets) {
    switch (f.type) {
        case FieldType::Bool:
            return !std::get<bool>(v);
        case FieldType::Int:
            return std::get<int64_t>(v) ^ 2;  // 2: a freeze bit stays a freeze bit
        case FieldType::Float:
            return std::get<float>(v) + 0.25f;
        case FieldType::String:
            return std::get<std::string>(v) + "x";
        case FieldType::Vector2:
            return std::get<Vector2>(v) + Vector2(0.25f, 0.5f);
        case FieldType::Vector3:
            return std::get<Vector3>(v) + Vector3(0.25f, 0.5f, 0.75f);
        case FieldType::Color: {
            Color c = std::get<Color>(v);
            return Color(c.r * 0.5f, c.g * 0.25f, c.b * 0.75f, c.a * 0.5f);
        }
        case FieldType::Enum:
            return (std::get<int64_t>(v) + 1) % static_cast<int64_t>(f.enumNames.size());
        case FieldType::Asset: {
            const char* path = f.kind == "mesh" ? "builtin/box" : "missing/asset";
            return assets.Get(f.kind, path);
        }
        case FieldType::List: {
            FieldRows rows = std::get<FieldList>(v).rows();
            rows.entries.push_back(f.newEntry());
            return FieldList(std::move(rows));
        }
        case FieldType::Reference:
            break;
    }
    return v;
}

// Each registered field reads and writes its own member and no other: a field bound to the
// wrong member (or two fields to one) shows here.
TEST(EngineComponents, EveryFieldWritesItsOwnMemberOnly) {
    TestWorld world;
    SceneFixture f("engine_fields");
    int checked = 0;
    for (const auto& type : f.registry.types()) {
        SCOPED_TRACE(type->name);
        for (const FieldInfo& field : type->fields) {
            if (field.type == FieldType::Reference) continue;  // covered by the loader tests
            // Read on load only: the collider keeps the triangles, not the mesh.
            if (type->name == "MeshCollider" && field.name == "mesh") continue;
            SCOPED_TRACE(field.name);
            // A fresh component each time: fields may depend on each other (a slider's range).
            Component& c = type->add(world.scene().CreateObject(type->name));
            std::vector<FieldValue> before;
            for (const FieldInfo& g : type->fields) before.push_back(g.get(c));
            const FieldValue next = Other(field, field.get(c), f.assets);
            ASSERT_NE(next, field.get(c));
            ASSERT_TRUE(field.set(c, next));
            EXPECT_EQ(field.get(c), next);
            for (size_t i = 0; i < type->fields.size(); ++i) {
                if (&type->fields[i] == &field) continue;
                EXPECT_EQ(type->fields[i].get(c), before[i]) << "changed " << type->fields[i].name;
            }
            ++checked;
        }
        // A value of the wrong kind is refused, not converted.
        Component& c = type->add(world.scene().CreateObject(type->name));
        for (const FieldInfo& field : type->fields) {
            if (field.type != FieldType::String) {
                EXPECT_FALSE(field.set(c, std::string("x"))) << field.name;
            }
        }
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace sawari::test
