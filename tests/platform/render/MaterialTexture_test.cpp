// Base colour textures on glTF models and scene-file renderers, drawn offscreen.
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "OffscreenScene.h"
#include "TestGltf.h"
#include "platform/assets/AssetCache.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/EngineComponents.h"
#include "platform/scene/SceneLoader.h"

namespace sawari::test {
namespace {

// channels: 4 for RGBA pixels, 3 for RGB.
std::string Png(int width, int height, const std::vector<uint8_t>& pixels, int channels = 4) {
    std::string png;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            // The callback is a plain function pointer and cannot capture, so the string travels
            // through ctx. The explicit size matters: PNG data contains zero bytes, which would
            // end a C string early.
            static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size);
        },
        &png, width, height, channels, pixels.data(), width * channels);
    return png;
}

// Top row red, green; bottom row yellow, white.
std::string FourColours() {
    return Png(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 255, 255, 0, 255, 255, 255, 255, 255});
}

// glTF writes sampler modes as OpenGL enum numbers, so these go into the JSON as they are.
constexpr int kRepeat = 10497, kClamp = 33071, kMirrored = 33648, kNearest = 9728;

// Quad writes a glTF file into the test's own folder and returns its path, and Place loads that
// path through the cache and puts the model in the scene. A picture the glTF names by a relative
// path has to be written beside it, under models/, before Place is called.
class TexturedMaterial : public OffscreenScene {
protected:
    // A folder per test: ctest runs them side by side.
    TexturedMaterial()
        : files(std::string("textured_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()),
          cache(files.root()) {}

    // Builds the model at the origin, unlit so the pixels are the material's own colours.
    MeshRenderer& Place(const std::string& path) {
        // The returned reference belongs to the model's object and ends with it, so the loops
        // below destroy that object only after their last look at the renderer.
        GameObject& g = InstantiateModel(scene(), *cache.GetModel(path), "Model");
        MeshRenderer* r = g.GetComponent<MeshRenderer>();
        EXPECT_TRUE(r);
        r->material.unlit = true;
        return *r;
    }
    // A quad whose material shows `uri` times `factor`, read through `sampler` when given.
    std::string Quad(const std::string& uri, const Color& factor = Color::White(),
                     const nlohmann::json& sampler = nullptr, float uvScale = 1,
                     const std::string& name = "models/quad.gltf",
                     const char* alphaMode = "OPAQUE") {
        // Only the file is written here; nothing is loaded until Place. Tests that build several
        // quads give each its own name, so a model the cache may still hold from an earlier case
        // cannot stand in for the new one.
        GltfBuilder g = TexturedQuad(uvScale);
        g.json["images"] = {{{"uri", uri}}};
        g.json["textures"] = {{{"source", 0}}};
        // With a null sampler the texture names none at all, which is different from naming one
        // with default values: the loader has to choose the wrap and filters by itself.
        if (!sampler.is_null()) {
            g.json["samplers"] = {sampler};
            g.json["textures"][0]["sampler"] = 0;
        }
        // The indices form a chain: the material points at texture 0, which points at image 0 and,
        // when one was given, sampler 0.
        const nlohmann::json pbr = {{"baseColorFactor", {factor.r, factor.g, factor.b, factor.a}},
                                    {"baseColorTexture", {{"index", 0}}}};
        const nlohmann::json material = {{"pbrMetallicRoughness", pbr}, {"alphaMode", alphaMode}};
        g.json["materials"] = nlohmann::json::array({material});
        files.Write(name, g.Dump());
        return name;
    }

    // Members are built in the order they are declared, and the cache is rooted in the folder that
    // files makes, so files has to stay first.
    TestAssets files;
    AssetCache cache;
};

// Three steps of 255 leave room for rounding: half of 255 is 127.5, which may come out as 127 or
// 128.
void ExpectColour(const Rgb& p, const Rgb& want, const std::string& where) {
    EXPECT_NEAR(p.r, want.r, 3) << where;
    EXPECT_NEAR(p.g, want.g, 3) << where;
    EXPECT_NEAR(p.b, want.b, 3) << where;
}

TEST_F(TexturedMaterial, AQuadShowsItsPictureTheRightWayUpTimesTheBaseColour) {
    // Seen from the front: the picture's top-left pixel at the screen's upper left.
    files.Write("models/four.png", FourColours());
    struct Case {
        Color factor;
        const char* alphaMode;
        Rgb upperLeft, upperRight, lowerLeft, lowerRight;
    };
    // The 0.5 red factor turns 255 into 128 in the red, yellow and white quarters and leaves green
    // as it was, since green has no red to scale. In the blended case white gives half of itself
    // plus half of the blue behind it: 128, 128, 255.
    const Case cases[] = {
        {Color::White(), "OPAQUE", {255, 0, 0}, {0, 255, 0}, {255, 255, 0}, {255, 255, 255}},
        {{0.5f, 1, 1, 1}, "OPAQUE", {128, 0, 0}, {0, 255, 0}, {128, 255, 0}, {128, 255, 255}},
        // Half see-through over the blue background.
        {{1, 1, 1, 0.5f}, "BLEND", {128, 0, 128}, {0, 128, 128}, {128, 128, 128}, {128, 128, 255}},
    };
    AddCamera({0, 0, 4}, {0, 0, 0});
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "models/quad" + std::to_string(n++) + ".gltf";
        // Nearest texels, so the pixels are the picture's own colours rather than blends.
        const nlohmann::json nearest = {{"magFilter", kNearest}, {"minFilter", kNearest}};
        GameObject& model =
            Place(Quad("four.png", c.factor, nearest, 1, name, c.alphaMode)).gameObject();
        Frame();
        const std::string label = "factor " + std::to_string(c.factor.r) + " " +
                                  std::to_string(c.factor.a) + " " + c.alphaMode;
        // At counts rows downward, so kHeight / 2 − 13 is above the middle. Thirteen pixels off
        // the centre each way lands inside one quarter of the picture, clear of the borders
        // between colours.
        ExpectColour(At(kWidth / 2 - 13, kHeight / 2 - 13), c.upperLeft, label + " upper left");
        ExpectColour(At(kWidth / 2 + 13, kHeight / 2 - 13), c.upperRight, label + " upper right");
        ExpectColour(At(kWidth / 2 - 13, kHeight / 2 + 13), c.lowerLeft, label + " lower left");
        ExpectColour(At(kWidth / 2 + 13, kHeight / 2 + 13), c.lowerRight, label + " lower right");
        // The next quad goes to the same place, so this one has to leave first or both would be
        // drawn there.
        scene().DestroyImmediate(model);
    }
    // Read once through the cache, by its path beside the model.
    EXPECT_FALSE(cache.IsPlaceholder(cache.GetTexture("models/four.png").get()));
}

TEST_F(TexturedMaterial, TheSamplersWrapDecidesWhatLiesPastTheEdge) {
    // uv run to 2 across the quad; along the top row, u = 1.25 and 1.75 fall past the picture.
    files.Write("models/four.png", FourColours());
    const Rgb red{255, 0, 0}, green{0, 255, 0};
    struct Case {
        const char* name;
        int wrap;
        Rgb at125, at175;
    };
    // The top row is red up to u = 0.5, then green. At u = 1.25 repeat reads 0.25 (red), clamp
    // stays at the edge (green) and mirrored reads 0.75 (green). At 1.75 repeat reads 0.75
    // (green), clamp is still green and mirrored reads 0.25 (red).
    const Case cases[] = {
        {"repeat", kRepeat, red, green},
        {"clamp", kClamp, green, green},
        {"mirrored", kMirrored, green, red},
    };
    AddCamera({0, 0, 4}, {0, 0, 0});
    for (const Case& c : cases) {
        const nlohmann::json sampler = {
            {"wrapS", c.wrap}, {"wrapT", c.wrap}, {"magFilter", kNearest}, {"minFilter", kNearest}};
        GameObject& model = Place(Quad("four.png", Color::White(), sampler, 2,
                                       std::string("models/") + c.name + ".gltf"))
                                .gameObject();
        Frame();
        // glTF x = u − 1 and y = 1 − v across this quad; ours mirror x.
        auto at = [&](float u, float v) { return AtWorld({-(u - 1), 1 - v, 0}); };
        // v = 0.25 lies inside the picture, in the middle of its top row, so only the wrap along u
        // decides the colour.
        ExpectColour(at(1.25f, 0.25f), c.at125, std::string(c.name) + " u 1.25");
        ExpectColour(at(1.75f, 0.25f), c.at175, std::string(c.name) + " u 1.75");
        scene().DestroyImmediate(model);
    }
}

TEST_F(TexturedMaterial, FarAwayAPictureIsMipmappedUnlessTheSamplerSaysNot) {
    // A checker of single black and white pixels shrunk to a few pixels on screen averages
    // to grey through its mip levels; without them each pixel picks one texel.
    std::vector<uint8_t> checker;
    // Black and white texels are equal in number, so a full average is 127.5, the grey expected
    // below.
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const uint8_t v = (x + y) % 2 ? 255 : 0;
            checker.insert(checker.end(), {v, v, v, 255});
        }
    }
    files.Write("models/checker.png", Png(64, 64, checker));
    AddCamera({0, 0, 4}, {0, 0, 0});
    struct Case {
        const char* name;
        nlohmann::json sampler;
        bool grey;
    };
    const Case cases[] = {
        {"default", nullptr, true},
        {"trilinear", {{"minFilter", 9987}}, true},
        {"no mipmaps", {{"minFilter", kNearest}, {"magFilter", kNearest}}, false},
    };
    for (const Case& c : cases) {
        MeshRenderer& r = Place(Quad("checker.png", Color::White(), c.sampler, 1,
                                     std::string("models/") + c.name + ".gltf"));
        // The quad is 2 units wide, so this leaves 0.16 units for 64 texels and many of them fall
        // on each screen pixel.
        r.transform().SetLocalScale(Vector3(0.08f));
        Frame();
        const Rgb p = AtWorld({0, 0, 0});
        if (c.grey) {
            EXPECT_NEAR(p.r, 128, 30) << c.name;
        } else {
            // Which texel the pixel picks is left open; it only has to be plain black or plain
            // white, not a mixture.
            EXPECT_TRUE(p.r < 10 || p.r > 245) << c.name << ": " << p.r;
        }
        EXPECT_EQ(p.r, p.g) << c.name;
        scene().DestroyImmediate(r.gameObject());
    }
}

TEST_F(TexturedMaterial, AMeshWithoutUvOrWithoutATextureDrawsInItsColourAlone) {
    AddCamera({0, 0, -4}, {0, 0, 0});
    files.Write("textures/four.png", FourColours());
    auto bare = std::make_shared<Mesh>();
    // No uv is set on this mesh. Both triangles are wound so that their cross product points to
    // −z, toward the camera at z = −4.
    bare->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    bare->SetTriangles({0, 1, 2, 0, 2, 3});
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Sprite> texture;
    };
    // The first case has a picture but no coordinates to read it by, the second coordinates but no
    // picture. Both must fall back to the material colour, where 0.5 green becomes 128.
    const Case cases[] = {
        {"no uv", bare, cache.GetTexture("textures/four.png")},
        {"no texture", Meshes::Plane(2, 2), nullptr},
    };
    for (const Case& c : cases) {
        GameObject& g = scene().CreateObject(c.name);
        if (c.mesh != bare) g.transform().SetEulerAngles({-90, 0, 0});  // the plane faces the eye
        g.AddComponent<MeshFilter>(c.mesh);
        MeshRenderer& r = g.AddComponent<MeshRenderer>();
        r.material.color = {1, 0.5f, 0, 1};
        r.material.unlit = true;
        r.material.texture = c.texture;
        Frame();
        for (int dx : {-13, 13})
            ExpectColour(At(kWidth / 2 + dx, kHeight / 2 + 10), {255, 128, 0}, c.name);
        scene().DestroyImmediate(g);
    }
}

TEST_F(TexturedMaterial, AMissingPictureStandsInAsTheCheckerWithOneLogLine) {
    AddCamera({0, 0, 4}, {0, 0, 0});
    // Nothing writes gone.png, so the load has to fail and the material gets the cache's
    // placeholder instead of a null texture.
    MeshRenderer& r = Place(Quad("gone.png"));
    ASSERT_TRUE(r.material.texture);
    EXPECT_TRUE(cache.IsPlaceholder(r.material.texture.get()));
    // Several frames are drawn so that a picture looked up again on each frame would show as more
    // than one log line.
    for (int frame = 0; frame < 3; ++frame) Frame();
    // Magenta or black squares where the picture would be.
    for (int dx : {-13, -3, 7}) {
        // Magenta and black both have equal red and blue and no green, so the checks hold
        // whichever square a pixel falls on.
        const Rgb p = At(kWidth / 2 + dx, kHeight / 2 + 5);
        EXPECT_LT(p.g, 5) << dx;
        EXPECT_NEAR(p.r, p.b, 3) << dx;
    }
    int lines = 0;
    for (const std::string& line : world->log())
        lines += line.find("models/gone.png") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(TexturedMaterial, ASceneFileGivesAMeshRendererItsTexture) {
    files.Write("textures/four.png", FourColours());
    files.Write("scenes/sign.json", R"json({"objects": [
        {"name": "Sign", "rotation": [-90, 0, 0], "components": [
          {"component": "MeshFilter", "mesh": "builtin/plane(2, 2)"},
          {"component": "MeshRenderer", "material.unlit": true,
           "material.texture": "textures/four.png"}]},
        {"name": "Gone", "position": [0, 5, 0], "components": [
          {"component": "MeshFilter", "mesh": "builtin/plane"},
          {"component": "MeshRenderer", "material.texture": "textures/none.png"}]}
    ]})json");
    // The engine's components have to be registered before the load, because the scene file asks
    // for MeshFilter and MeshRenderer by name.
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    SceneLoader loader(registry, cache);
    SceneLoadResult result = loader.Load(scene(), "scenes/sign.json");
    // A picture that cannot be found does not fail the load: ok() stays true, and the one for
    // "Gone" is reported through missingAssets.
    EXPECT_TRUE(result.ok()) << result.Report();
    ASSERT_EQ(result.missingAssets.size(), 1u);
    EXPECT_NE(result.missingAssets[0].ToString().find("none.png"), std::string::npos)
        << result.missingAssets[0].ToString();
    MeshRenderer* sign = scene().Find("Sign")->GetComponent<MeshRenderer>();
    // The pointers are compared, not the pixels: the renderer must share the one Sprite the cache
    // keeps for that path.
    EXPECT_EQ(sign->material.texture, cache.GetTexture("textures/four.png"));
    AddCamera({0, 0, -4}, {0, 0, 0});
    Frame();
    // Four colours, none of them the background or the untextured white.
    const Rgb a = At(kWidth / 2 - 13, kHeight / 2 - 13), b = At(kWidth / 2 + 13, kHeight / 2 + 13);
    EXPECT_FALSE(IsBackground(a));
    // Opposite corners are red and white in the picture, in whichever direction it is turned, or
    // yellow and green; a plain colour would make them equal.
    EXPECT_FALSE(a.r == b.r && a.g == b.g && a.b == b.b);
}

TEST_F(TexturedMaterial, LitByTheSunOrALampOnlyThePicturesColoursShow) {
    // No ambient light: whatever lights the quad, the red quarter shows no green and the green
    // quarter no red, so the picture went through the sun pass and the lamp pass alike.
    files.Write("models/four.png", FourColours());
    AddCamera({0, 0, 4}, {0, 0, 0});
    RenderSystem& render = scene().System<RenderSystem>();
    render.ambientColor = {0, 0, 0, 1};
    struct Case {
        const char* name;
        bool sun;
    };
    const Case cases[] = {{"sun", true}, {"lamp", false}};
    for (const Case& c : cases) {
        const nlohmann::json nearest = {{"magFilter", kNearest}, {"minFilter", kNearest}};
        MeshRenderer& quad = Place(Quad("four.png", Color::White(), nearest, 1,
                                        std::string("models/") + c.name + ".gltf"));
        // Place turned lighting off; left that way, the quad would show its full colours with
        // neither pass doing anything.
        quad.material.unlit = false;
        GameObject& light = scene().CreateObject("Light");
        Light& l = light.AddComponent<Light>();
        if (c.sun) {
            l.type = LightType::Directional;
            light.transform().LookAt({0, 0, -1});  // toward the quad's face
        } else {
            // The lamp stands one unit in front of the quad, on the camera's side. The corners are
            // √3, about 1.73, away, well within the range of 5.
            light.transform().SetPosition({0, 0, 1});
            l.range = 5;
            l.intensity = 2;
        }
        Frame();
        const Rgb red = At(kWidth / 2 - 13, kHeight / 2 - 13);
        const Rgb green = At(kWidth / 2 + 13, kHeight / 2 - 13);
        // How bright the quad gets depends on the shading, so the wanted channel only has to be
        // clearly lit, while the other must stay near zero.
        EXPECT_GT(red.r, 60) << c.name;
        EXPECT_LT(red.g, 5) << c.name;
        EXPECT_GT(green.g, 60) << c.name;
        EXPECT_LT(green.r, 5) << c.name;
        scene().DestroyImmediate(quad.gameObject());
        // The light goes too; a sun left behind would also light the lamp's case and hide a
        // failure there.
        scene().DestroyImmediate(light);
    }
}

TEST_F(TexturedMaterial, PicturesWithoutAlphaInsideOrBesideTheFileDrawToo) {
    // An RGB picture (no alpha channel) embedded as a data URI, and one in a file whose name
    // the glTF writes with an escaped space.
    const std::string rgb = Png(2, 2, {255, 0, 0, 0, 255, 0, 255, 255, 0, 255, 255, 255}, 3);
    files.Write("models/old wood.png", rgb);
    std::vector<unsigned char> bytes(rgb.begin(), rgb.end());
    // The file on disk has a real space in its name, so the second picture is found only if %20 is
    // decoded before the path is looked up.
    const std::string cases[] = {"data:image/png;base64," + Base64(bytes), "old%20wood.png"};
    AddCamera({0, 0, 4}, {0, 0, 0});
    int n = 0;
    for (const std::string& uri : cases) {
        const nlohmann::json nearest = {{"magFilter", kNearest}, {"minFilter", kNearest}};
        MeshRenderer& r = Place(
            Quad(uri, Color::White(), nearest, 1, "models/rgb" + std::to_string(n++) + ".gltf"));
        // A placeholder is a texture as well, so a non-null pointer alone does not prove that the
        // picture was read. The label is cut to 20 characters to keep the whole data URI out of
        // the message.
        ASSERT_TRUE(r.material.texture) << uri.substr(0, 20);
        EXPECT_FALSE(cache.IsPlaceholder(r.material.texture.get())) << uri.substr(0, 20);
        Frame();
        ExpectColour(At(kWidth / 2 - 13, kHeight / 2 - 13), {255, 0, 0}, uri.substr(0, 20));
        ExpectColour(At(kWidth / 2 + 13, kHeight / 2 + 13), {255, 255, 255}, uri.substr(0, 20));
        scene().DestroyImmediate(r.gameObject());
    }
}

TEST_F(TexturedMaterial, APictureRepaintedInPlaceShowsOnTheNextFrame) {
    // A minimap-like picture rewritten by code: the renderer uploads it again by its version.
    AddCamera({0, 0, -4}, {0, 0, 0});
    GameObject& g = scene().CreateObject("Board");
    g.transform().SetEulerAngles({-90, 0, 0});
    g.AddComponent<MeshFilter>(Meshes::Plane(2, 2));
    MeshRenderer& r = g.AddComponent<MeshRenderer>();
    r.material.unlit = true;
    r.material.texture = Sprite::FromPixels(1, 1, {255, 0, 0, 255});
    // This frame has to come before the repaint, so that the red picture is already uploaded.
    // SetPixels then changes the same Sprite, and the material's pointer stays as it was; without
    // the first frame, the green could arrive by an ordinary first upload.
    Frame();
    ExpectColour(At(kWidth / 2, kHeight / 2), {255, 0, 0}, "first");
    ASSERT_TRUE(r.material.texture->SetPixels(1, 1, {0, 255, 0, 255}));
    Frame();
    ExpectColour(At(kWidth / 2, kHeight / 2), {0, 255, 0}, "repainted");
}

}  // namespace
}  // namespace sawari::test
