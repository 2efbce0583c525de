// Skinned glTF meshes: the joints are scene objects, and posing them bends the drawn surface.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "OffscreenScene.h"
#include "TestGltf.h"
#include "platform/assets/AssetCache.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/Expect.h"

namespace sawari::test {
namespace {

// The strip's model built at the origin through a cache over a throwaway folder.
struct Strip {
    explicit Strip(Scene& scene, const std::string& folder = "skinned_strip", float upperWeight = 1)
        : files(folder), cache(files.root()) {
        files.Write("models/strip.gltf", TwoJointStrip(1, {1, 2}, upperWeight).Dump());
        root = &InstantiateModel(scene, *cache.GetModel("models/strip.gltf"), "Figure");
        renderer = root->transform().Find("Body")->GetComponent<SkinnedMeshRenderer>();
        knee = root->transform().Find("Hip/Knee");
    }
    TestAssets files;
    AssetCache cache;
    GameObject* root = nullptr;
    SkinnedMeshRenderer* renderer = nullptr;
    Transform* knee = nullptr;
};

// A bind-pose vertex of the mesh where the pose puts it, in the renderer's space.
Vector3 Skinned(const Mesh& mesh, const std::vector<Matrix4x4>& pose, int vertex) {
    const BoneWeight& b = mesh.boneWeights()[vertex];
    Vector4 sum(0);
    for (int k = 0; k < 4; ++k) {
        sum += b.weights[k] * (pose[b.joints[k]] * Vector4(mesh.vertices()[vertex], 1));
    }
    return Vector3(sum);
}

TEST(SkinnedMeshRenderer, SkinMatricesTakeTheBindPoseToWhereTheJointsAre) {
    TestWorld world;
    Strip strip(world.scene());
    ASSERT_TRUE(strip.renderer);
    ASSERT_TRUE(strip.knee);
    ASSERT_EQ(strip.renderer->joints.size(), 2u);
    EXPECT_EQ(strip.renderer->joints[1].get(), strip.knee);
    EXPECT_TRUE(strip.renderer->SkinProblem().empty()) << strip.renderer->SkinProblem();
    const Mesh& mesh = *strip.renderer->mesh();
    Transform& body = strip.renderer->transform();
    Transform& hip = *strip.knee->parent();
    // Moved, turned and bent: every vertex follows its joint from the bind pose.
    strip.root->transform().SetPosition({3, 0, -2});
    strip.root->transform().SetEulerAngles({0, 30, 0});
    strip.knee->SetLocalEulerAngles({0, 0, 90});
    std::vector<Matrix4x4> pose;
    Bounds bounds;
    ASSERT_TRUE(strip.renderer->ComputePose(pose, bounds));
    for (int v = 0; v < mesh.vertexCount(); ++v) {
        const Vector3 bind = mesh.vertices()[v];
        // The bottom row hangs on the hip at the origin; the rest on the knee 1 m up.
        const Vector3 world = bind.y < 0.5f ? hip.TransformPoint(bind)
                                            : strip.knee->TransformPoint(bind - Vector3(0, 1, 0));
        const Vector3 got = Skinned(mesh, pose, v);
        ExpectVec(got, body.InverseTransformPoint(world));
        for (int a = 0; a < 3; ++a) {
            EXPECT_LE(std::fabs(got[a] - bounds.center[a]), bounds.extents[a] + 1e-4f) << v;
        }
    }
    // The world box of the renderer holds the bent tip.
    const Vector3 tip = strip.knee->TransformPoint({0, 1, 0});
    const Bounds box = strip.renderer->bounds();
    for (int a = 0; a < 3; ++a)
        EXPECT_LE(std::fabs(tip[a] - box.center[a]), box.extents[a] + 1e-4f);
    // A knee that is gone leaves its vertices in the bind pose, read as none.
    world.scene().DestroyImmediate(strip.knee->gameObject());
    EXPECT_FALSE(strip.renderer->joints[1]);
    ASSERT_TRUE(strip.renderer->ComputePose(pose, bounds));
    ExpectVec(Skinned(mesh, pose, 5), mesh.vertices()[5]);
}

class SkinnedDraw : public OffscreenScene {};

TEST_F(SkinnedDraw, BendingTheKneeMovesTheFarEndOfTheStrip) {
    // Unlit, and lit by a lamp alone (its own pass over the strip must bend it the same way).
    struct Case {
        const char* name;
        bool lamp;
    };
    const Case cases[] = {{"unlit", false}, {"lamp", true}};
    AddCamera({0, 1, 5}, {0, 1, 0});
    scene().System<RenderSystem>().ambientColor = {0, 0, 0, 1};
    for (const Case& c : cases) {
        Strip strip(scene(), std::string("skinned_draw_") + c.name);
        strip.renderer->material.unlit = !c.lamp;
        GameObject& bulb = scene().CreateObject("Bulb");
        bulb.transform().SetPosition({0, 1, 1.5f});
        Light& light = bulb.AddComponent<Light>();
        light.range = 6;
        light.intensity = 3;
        light.SetEnabled(c.lamp);
        const Vector3 high(0, 1.8f, 0), low(0, 0.3f, 0);
        const Vector3 bentTip = [&] {
            strip.knee->SetLocalEulerAngles({0, 0, 90});
            return strip.knee->TransformPoint({0, 0.8f, 0});
        }();
        strip.knee->SetLocalEulerAngles({0, 0, 0});
        Frame();
        // Orange paint: red well above green, no blue.
        auto isPaint = [&](const Rgb& p) { return p.r > 40 && p.r > p.g + 20 && p.b < 4; };
        EXPECT_TRUE(isPaint(AtWorld(high))) << c.name;
        EXPECT_TRUE(IsBackground(AtWorld(bentTip))) << c.name;
        strip.knee->SetLocalEulerAngles({0, 0, 90});
        Frame();
        EXPECT_TRUE(IsBackground(AtWorld(high))) << c.name;
        EXPECT_TRUE(isPaint(AtWorld(bentTip))) << c.name;
        EXPECT_TRUE(isPaint(AtWorld(low))) << c.name;  // the hip's row stays
        scene().DestroyImmediate(*strip.root);
        scene().DestroyImmediate(bulb);
    }
}

TEST_F(SkinnedDraw, ATexturedSkinIsBentAndPaintedAtOnce) {
    // The strip's paint times a green picture inside the file: green at half strength where
    // the bent tip went, nothing where it was.
    TestAssets files("skinned_textured");
    GltfBuilder g = TwoJointStrip();
    const int uv = g.Floats(std::vector<float>(12, 0.5f), "VEC2");
    g.json["meshes"][0]["primitives"][0]["attributes"]["TEXCOORD_0"] = uv;
    ASSERT_TRUE(WritePng(files.root() + "/green.png", 1, 1, {0, 255, 0, 255}));
    std::ifstream in(files.root() + "/green.png", std::ios::binary);
    const std::vector<unsigned char> png((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    g.json["images"] = {{{"uri", "data:image/png;base64," + Base64(png)}}};
    g.json["textures"] = {{{"source", 0}}};
    g.json["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 0}};
    files.Write("models/strip.gltf", g.Dump());
    AssetCache cache(files.root());
    GameObject& root = InstantiateModel(scene(), *cache.GetModel("models/strip.gltf"), "Figure");
    auto* renderer = root.transform().Find("Body")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(renderer->material.texture);
    renderer->material.unlit = true;
    Transform* knee = root.transform().Find("Hip/Knee");
    knee->SetLocalEulerAngles({0, 0, 90});
    AddCamera({0, 1, 5}, {0, 1, 0});
    Frame();
    const Rgb tip = AtWorld(knee->TransformPoint({0, 0.8f, 0}));
    EXPECT_LT(tip.r, 4);
    EXPECT_NEAR(tip.g, 128, 3);
    EXPECT_LT(tip.b, 4);
    EXPECT_TRUE(IsBackground(AtWorld({0, 1.8f, 0})));
}

TEST_F(SkinnedDraw, WeightsThatDoNotAddUpToOneNeitherShrinkNorLoseTheVertex) {
    // The upper rows weigh their knee at a half, or at nothing: drawn at rest, the strip keeps
    // its full height either way (a half would pull its tip halfway to the hip).
    AddCamera({0, 1, 5}, {0, 1, 0});
    for (float weight : {0.5f, 0.0f}) {
        Strip strip(scene(), "skinned_weights", weight);
        strip.renderer->material.unlit = true;
        Frame();
        EXPECT_FALSE(IsBackground(AtWorld({0, 1.8f, 0}))) << weight;
        EXPECT_FALSE(IsBackground(AtWorld({0, 0.3f, 0}))) << weight;
        scene().DestroyImmediate(*strip.root);
    }
}

TEST_F(SkinnedDraw, TheShadowFollowsThePoseOfAStillStrip) {
    // The sun shines down at 45 degrees toward +Z, so the upright strip's shadow runs 2 m
    // along the ground behind it; bent, its upper half throws its shadow aside.
    Strip strip(scene(), "skinned_shadow");
    GameObject& ground = scene().CreateObject("Ground");
    ground.AddComponent<MeshFilter>(Meshes::Plane(20, 20));
    ground.AddComponent<MeshRenderer>();
    GameObject& sun = scene().CreateObject("Sun");
    sun.transform().LookAt({0, -1, 1});
    Light& light = sun.AddComponent<Light>();
    light.type = LightType::Directional;
    light.shadows = true;
    AddCamera({0, 10, 1.2f}, {0, 0, 1.2f});
    const Vector3 behindTop(0, 0, 1.7f), open(3, 0, 3);
    Frame();
    EXPECT_LT(AtWorld(behindTop).r, AtWorld(open).r - 40);
    strip.knee->SetLocalEulerAngles({0, 0, 90});
    for (int frame = 0; frame < 2; ++frame) {
        Frame();
        EXPECT_NEAR(AtWorld(behindTop).r, AtWorld(open).r, 3) << "frame " << frame;
    }
}

TEST_F(SkinnedDraw, ASkinItCannotBendDrawsInTheBindPoseAndSaysWhyOnce) {
    struct Case {
        const char* name;
        void (*spoil)(SkinnedMeshRenderer&);
        const char* reason;
    };
    const Case cases[] = {
        {"more joints than a draw takes",
         [](SkinnedMeshRenderer& r) {
             r.joints.resize(kMaxSkinJoints + 1);
             r.inverseBindMatrices.resize(kMaxSkinJoints + 1, Matrix4x4(1));
         },
         "more than the 64"},
        {"a bind matrix short", [](SkinnedMeshRenderer& r) { r.inverseBindMatrices.pop_back(); },
         "inverse bind"},
        {"fewer joints than the mesh names",
         [](SkinnedMeshRenderer& r) {
             r.joints.pop_back();
             r.inverseBindMatrices.pop_back();
         },
         "names joint 1 of 1"},
    };
    AddCamera({0, 1, 5}, {0, 1, 0});
    for (const Case& c : cases) {
        Strip strip(scene(), "skinned_spoilt");
        strip.renderer->material.unlit = true;
        c.spoil(*strip.renderer);
        strip.knee->SetLocalEulerAngles({0, 0, 90});
        const size_t before = world->log().size();
        Frame();
        Frame();
        // Unbent: the tip is where the mesh has it.
        EXPECT_FALSE(IsBackground(AtWorld({0, 1.8f, 0}))) << c.name;
        int lines = 0;
        for (size_t i = before; i < world->log().size(); ++i) {
            const std::string& line = world->log()[i];
            if (line.find("draws unskinned") == std::string::npos) continue;
            ++lines;
            EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        }
        EXPECT_EQ(lines, 1) << c.name;
        scene().DestroyImmediate(*strip.root);
    }
}

}  // namespace
}  // namespace sawari::test
