// Light adds up in linear terms and a filmic curve brings it to the screen: a brighter sun
// shows brighter, never clipping to white, and a dim one keeps some colour.
#include <gtest/gtest.h>

#include "OffscreenScene.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace sawari::test {
namespace {

class ToneMap : public OffscreenScene {};

TEST_F(ToneMap, AStrongerSunShowsBrighterWithoutClipping) {
    AddCamera({0, 6, -0.01f}, {0, 0, 0});
    RenderSystem& render = scene().System<RenderSystem>();
    render.ambientColor = {0, 0, 0, 1};
    struct Case {
        const char* name;
        bool textured;  // the curve per pixel, else per vertex
    };
    const Case cases[] = {{"plain", false}, {"textured", true}};
    for (const Case& c : cases) {
        GameObject& g = scene().CreateObject("Ground");
        auto mesh = Meshes::Plane(4, 4);
        std::vector<Vector2> uv(mesh->vertices().size(), Vector2(0.5f));
        mesh->SetUV(std::move(uv));
        g.AddComponent<MeshFilter>(mesh);
        MeshRenderer& r = g.AddComponent<MeshRenderer>();
        if (c.textured)
            r.material.texture = Sprite::FromPixels(2, 2, std::vector<uint8_t>(16, 255));
        GameObject& sun = scene().CreateObject("Sun");
        Light& l = sun.AddComponent<Light>();
        l.type = LightType::Directional;
        sun.transform().LookAt({0, -1, 0});
        int last = 0;
        for (float intensity : {0.25f, 0.5f, 1.0f, 2.0f, 4.0f}) {
            l.intensity = intensity;
            Frame();
            const Rgb p = AtWorld({0, 0, 0});
            EXPECT_GT(p.r, last + 4) << c.name << " at " << intensity;
            EXPECT_LT(p.r, 250) << c.name << " at " << intensity;
            EXPECT_EQ(p.r, p.g) << c.name;
            last = p.r;
        }
        scene().DestroyImmediate(g);
        scene().DestroyImmediate(sun);
    }
}

}  // namespace
}  // namespace sawari::test
