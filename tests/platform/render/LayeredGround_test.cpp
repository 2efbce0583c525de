// Ground of four layers blended per pixel: the vertex colours give each layer's share, the
// texture's channels their detail, the material the layers' colours.
#include <gtest/gtest.h>

#include "OffscreenScene.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace sawari::test {
namespace {

class LayeredGround : public OffscreenScene {
protected:
    // A 4 m square on the ground, grass (red here) at its west edge, rock (blue) at its east,
    // under flat detail (every channel white) so only the shares decide.
    MeshRenderer& Ground() {
        GameObject& g = scene().CreateObject("Ground");
        auto mesh = Meshes::Plane(4, 4);
        std::vector<Color> shares;
        std::vector<Vector2> uv;
        for (const Vector3& v : mesh->vertices()) {
            shares.push_back(v.x < 0 ? Color(1, 0, 0, 0) : Color(0, 0, 0, 1));
            uv.push_back({v.x, v.z});
        }
        mesh->SetColors(std::move(shares));
        mesh->SetUV(std::move(uv));
        g.AddComponent<MeshFilter>(mesh);
        MeshRenderer& r = g.AddComponent<MeshRenderer>();
        r.material.vertexColors = true;
        r.material.layered = true;
        r.material.texture = Sprite::FromPixels(2, 2, std::vector<uint8_t>(16, 255));
        r.material.layerColors = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 1, 1), Color(0, 0, 1)};
        return r;
    }
};

TEST_F(LayeredGround, EachLayerShowsItsColourAndTheBorderIsSharperThanTheTriangles) {
    AddCamera({0, 6, -0.01f}, {0, 0, 0});
    RenderSystem& render = scene().System<RenderSystem>();
    render.ambientColor = {0, 0, 0, 1};
    struct Case {
        const char* name;
        bool sun;  // else a lamp over the middle, through the lamp programs
    };
    const Case cases[] = {{"sun", true}, {"lamp", false}};
    for (const Case& c : cases) {
        MeshRenderer& ground = Ground();
        GameObject& light = scene().CreateObject("Light");
        Light& l = light.AddComponent<Light>();
        if (c.sun) {
            l.type = LightType::Directional;
            light.transform().LookAt({0, -1, 0});
        } else {
            light.transform().SetPosition({0, 1, 0});
            l.range = 20;
            l.intensity = 2;
        }
        Frame();
        const Rgb west = AtWorld({-1.8f, 0, 0}), east = AtWorld({1.8f, 0, 0});
        EXPECT_GT(west.r, 60) << c.name;
        EXPECT_LT(west.b + west.g, 8) << c.name;
        EXPECT_GT(east.b, 60) << c.name;
        EXPECT_LT(east.r + east.g, 8) << c.name;
        // 30 % of the way from west to east the shares are 0.7 and 0.3: blended straight, a
        // third of the pixel would be rock; the detail-weighted blend leaves a few per cent.
        const Rgb west30 = AtWorld({-0.8f, 0, 0}), east30 = AtWorld({0.8f, 0, 0});
        EXPECT_LT(west30.b * 8, west30.r) << c.name;
        EXPECT_LT(east30.r * 8, east30.b) << c.name;
        scene().DestroyImmediate(ground.gameObject());
        scene().DestroyImmediate(light);
    }
}

}  // namespace
}  // namespace sawari::test
