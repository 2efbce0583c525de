// How the world pass thins out what it draws without changing the picture: culling keeps what
// reaches into the view, instanced batches draw what separate draws would, and detail levels
// drop triangles with distance (the same at the same distance, whatever came before), and the
// draw order lets the depth test spare hidden pixels.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/RenderSystem.h"

namespace sawari {
namespace {

struct Pixel {
    int r, g, b;
    bool operator==(const Pixel&) const = default;
};
void PrintTo(const Pixel& p, std::ostream* os) {
    *os << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

class WorldBatches : public ::testing::Test {
protected:
    static constexpr int kWidth = 160, kHeight = 120;

    void SetUp() override {
        surface = OffscreenSurface::Create(kWidth, kHeight);
        if (!surface) GTEST_SKIP() << "no surfaceless EGL here";
        NewScene();
    }
    void TearDown() override {
        scene.reset();
        surface.reset();
    }
    void NewScene() {
        scene.reset();
        scene = std::make_unique<Scene>();
        scene->rendering = true;
        scene->System<RenderSystem>().SetSurface(surface.get());
    }
    RenderSystem& render() { return scene->System<RenderSystem>(); }

    // At the origin looking along +Z, a 30 m far plane, on a blue background.
    Camera& AddCamera(bool orthographic) {
        GameObject& g = scene->CreateObject("Eye");
        Camera& c = g.AddComponent<Camera>();
        c.backgroundColor = {0, 0, 1, 1};
        c.farClipPlane = 30;
        c.orthographic = orthographic;
        c.orthographicSize = 5;
        return c;
    }
    MeshRenderer& Add(std::shared_ptr<Mesh> mesh, const Vector3& at, const Color& color,
                      bool unlit = true) {
        GameObject& g = scene->CreateObject("Shape");
        g.transform().SetPosition(at);
        g.AddComponent<MeshFilter>(std::move(mesh));
        MeshRenderer& r = g.AddComponent<MeshRenderer>();
        r.material.color = color;
        r.material.unlit = unlit;
        return r;
    }
    std::vector<uint8_t> Frame() {
        scene->Step(1);
        return ReadPixels(*surface);
    }
    static Pixel At(const std::vector<uint8_t>& px, int x, int y) {
        const uint8_t* p = &px[(static_cast<size_t>(y) * kWidth + x) * 4];
        return {p[0], p[1], p[2]};
    }
    static Pixel AtWorld(const std::vector<uint8_t>& px, const Camera& eye, const Vector3& world) {
        Vector3 s = eye.WorldToScreenPoint(world, kWidth, kHeight);
        const int x = std::clamp(static_cast<int>(s.x), 0, kWidth - 1);
        const int y = std::clamp(static_cast<int>(s.y), 0, kHeight - 1);
        return At(px, x, kHeight - 1 - y);
    }

    std::unique_ptr<OffscreenSurface> surface;
    std::unique_ptr<Scene> scene;
};

TEST_F(WorldBatches, CullingKeepsEverythingThatReachesIntoTheView) {
    // Spheres of 1 m radius whose centres lie 0.4 m outside each side of the view, and beyond
    // the far plane: only a rim of each is in view, and that rim must be drawn. Spheres well
    // out (past the bounding sphere of the mesh's box, 1.73 m) must not be.
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        NewScene();
        Camera& eye = AddCamera(ortho);
        const float depth = 12;
        const float halfH = ortho ? 5.0f : depth * std::tan(glm::radians(30.0f));
        const float halfW = halfH * kWidth / kHeight;
        struct Edge {
            Vector3 outward;
            float half;
        } edges[] = {
            {{1, 0, 0}, halfW}, {{-1, 0, 0}, halfW}, {{0, 1, 0}, halfH}, {{0, -1, 0}, halfH}};
        const Color colours[5] = {
            {1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}};
        auto sphere = Meshes::Sphere(1.0f, 16, 8);
        Vector3 inside[5];
        for (int i = 0; i < 4; ++i) {
            const Vector3 centre = Vector3(0, 0, depth) + edges[i].outward * (edges[i].half + 0.4f);
            Add(sphere, centre, colours[i]);
            // Fully out: culled.
            Add(sphere, Vector3(0, 0, depth) + edges[i].outward * (edges[i].half + 2.8f),
                colours[i]);
            inside[i] = centre - edges[i].outward * 0.7f;  // on the visible rim
        }
        Add(sphere, {0, 0, 30.4f}, colours[4]);  // its near cap is in front of the far plane
        Add(sphere, {0, 0, 32.0f}, colours[4]);
        inside[4] = {0, 0, 29.6f};
        const auto px = Frame();
        for (int i = 0; i < 5; ++i) {
            const Color& c = colours[i];
            EXPECT_EQ(AtWorld(px, eye, inside[i]),
                      (Pixel{static_cast<int>(c.r * 255), static_cast<int>(c.g * 255),
                             static_cast<int>(c.b * 255)}))
                << "sphere " << i;
        }
        EXPECT_EQ(render().drawnObjects(), 5);
    }
}

TEST_F(WorldBatches, InstancedBatchesDrawThePictureSeparateDrawsDraw) {
    // The same boxes, lit, turned, scaled (two mirrored) and coloured: once sharing one mesh
    // (one instanced batch per material), once each with its own copy (a draw each).
    auto build = [&](bool shared) {
        NewScene();
        Camera& eye = AddCamera(false);
        eye.transform().SetPosition({0, 3, -2});
        eye.transform().LookAt(Vector3(0, 0, 10));
        GameObject& sun = scene->CreateObject("Sun");
        sun.transform().SetEulerAngles({50, -30, 0});
        sun.AddComponent<Light>().type = LightType::Directional;
        auto one = Meshes::Box();
        for (int i = 0; i < 24; ++i) {
            const Vector3 at(static_cast<float>(i % 6) * 1.6f - 4.0f, 0,
                             static_cast<float>(i / 6) * 2.5f + 5.0f);
            MeshRenderer& r = Add(shared ? one : Meshes::Box(), at,
                                  {0.2f + 0.03f * i, 0.5f, 1.0f - 0.03f * i, 1}, i % 5 == 0);
            r.transform().SetRotation(Quat::Euler(static_cast<float>(i) * 7, i * 23.0f, 0));
            const float flip = i % 11 == 3 ? -1.0f : 1.0f;
            r.transform().SetLocalScale({flip * (0.6f + 0.05f * i), 0.8f, 1.0f});
        }
        return Frame();
    };
    const auto batched = build(true);
    const auto separate = build(false);
    ASSERT_EQ(batched.size(), separate.size());
    int differing = 0;
    for (size_t i = 0; i < batched.size(); ++i) differing += batched[i] != separate[i];
    EXPECT_EQ(differing, 0);
    // Not a blank picture that would match anyway.
    int background = 0;
    for (size_t i = 0; i < batched.size(); i += 4) {
        background += batched[i] == 0 && batched[i + 1] == 0 && batched[i + 2] == 255;
    }
    EXPECT_LT(background, kWidth * kHeight * 9 / 10);
}

TEST_F(WorldBatches, DetailLevelsDropTrianglesWithDistanceTheSameWayBothWays) {
    Camera& eye = AddCamera(false);
    eye.farClipPlane = 400;
    auto sphere = Meshes::Sphere(1.0f, 32, 16);
    const long long whole = static_cast<long long>(sphere->triangles().size() / 3);
    MeshRenderer& ball = Add(sphere, {0, 0, 4}, {1, 0.5f, 0, 1}, false);
    auto trianglesAt = [&](float z) {
        ball.transform().SetPosition({0, 0, z});
        Frame();
        return render().drawnTriangles();
    };
    EXPECT_EQ(trianglesAt(4), whole);
    // Away from the eye in small steps: fewer triangles, never more.
    std::vector<std::pair<float, long long>> away;
    for (float z = 4; z < 300; z *= 1.05f) {
        away.emplace_back(z, trianglesAt(z));
        if (away.size() > 1) {
            EXPECT_LE(away.back().second, away[away.size() - 2].second) << z;
        }
    }
    EXPECT_LT(away.back().second, whole / 3);
    // Coming back, each distance draws what it drew on the way out.
    for (auto it = away.rbegin(); it != away.rend(); ++it) {
        EXPECT_EQ(trianglesAt(it->first), it->second) << it->first;
    }
    // A mesh marked dynamic and, without a tolerance, every mesh is drawn whole.
    auto dynamic = Meshes::Sphere(1.0f, 32, 16);
    dynamic->MarkDynamic();
    ball.GetComponent<MeshFilter>()->mesh = dynamic;
    EXPECT_EQ(trianglesAt(250), whole);
    ball.GetComponent<MeshFilter>()->mesh = sphere;
    EXPECT_LT(trianglesAt(250), whole);
    // A renderer allowed a looser tolerance reaches its coarser levels nearer the eye.
    ball.lodToleranceScale = 4;
    for (const auto& [z, drawn] : away) {
        EXPECT_LE(trianglesAt(z), drawn) << z;
    }
    size_t first = 0;  // where the first coarser level took over at the usual tolerance
    while (first < away.size() && away[first].second == whole) ++first;
    ASSERT_GT(first, 0u);
    ASSERT_LT(first, away.size());
    EXPECT_LT(trianglesAt(away[first - 1].first), whole);
    ball.lodToleranceScale = 1;
    render().lodPixelError = 0;
    EXPECT_EQ(trianglesAt(250), whole);
}

// A part narrower on screen than the detail tolerance is not drawn at all; a large one at the
// same distance still is, and so is everything when the tolerance is off.
TEST_F(WorldBatches, PartsSmallerThanAPixelAreLeftOut) {
    Camera& eye = AddCamera(false);
    eye.farClipPlane = 400;
    auto pebble = Meshes::Sphere(0.05f, 8, 4);
    const long long pebbleTriangles = static_cast<long long>(pebble->triangles().size() / 3);
    MeshRenderer& small = Add(pebble, {0, 0, 3}, {1, 1, 1, 1});
    EXPECT_GT((Frame(), render().drawnTriangles()), 0);
    small.transform().SetPosition({0, 0, 200});  // 0.1 m across at 200 m: a tenth of a pixel
    EXPECT_EQ((Frame(), render().drawnTriangles()), 0);
    auto rock = Meshes::Box(Vector3(6, 6, 6));
    Add(rock, {0, 0, 210}, {1, 1, 1, 1});
    EXPECT_EQ((Frame(), render().drawnTriangles()), 12);
    render().lodPixelError = 0;
    EXPECT_EQ((Frame(), render().drawnTriangles()), 12 + pebbleTriangles);
}

TEST_F(WorldBatches, AFarMeshAtItsCoarserLevelLooksAlmostTheSame) {
    Camera& eye = AddCamera(false);
    eye.farClipPlane = 400;
    eye.fieldOfView = 10;  // a far sphere still covers many pixels
    GameObject& sun = scene->CreateObject("Sun");
    sun.transform().SetEulerAngles({40, -30, 0});
    sun.AddComponent<Light>().type = LightType::Directional;
    render().fog = false;
    Add(Meshes::Sphere(1.0f, 32, 16), {0, 0, 40}, {1, 0.5f, 0, 1}, false);
    const auto simplified = Frame();
    const long long fewer = render().drawnTriangles();
    render().lodPixelError = 0;
    const auto whole = Frame();
    ASSERT_LT(fewer, render().drawnTriangles());
    int covered = 0, differing = 0;
    for (size_t i = 0; i < whole.size(); i += 4) {
        const bool a = whole[i + 2] != 255, b = simplified[i + 2] != 255;
        covered += a;
        differing += a != b;
    }
    EXPECT_GT(covered, 400);
    // Only a thin rim of the outline may move: the error stays within a pixel.
    EXPECT_LT(differing, covered / 10);
}

// A map camera looking straight down on a roof that fills its view, over a ground much wider
// than the view: the roof is nearer along the view and is drawn first, so the ground beneath it
// passes no depth test and costs no shading. (Judged by bounding spheres, the wide ground
// seemed to touch the eye and was shaded in full before the roof covered it.)
TEST_F(WorldBatches, LookingDownTheRoofIsDrawnBeforeTheWideGroundUnderIt) {
    Camera& eye = AddCamera(true);
    eye.transform().SetPosition({0, 20, 0});
    eye.transform().LookAt(Vector3(0, 0, 0), Vector3(0, 0, 1));
    Add(Meshes::Box({60, 0.02f, 60}), {0, 0, 0}, {0, 1, 0, 1});
    Add(Meshes::Box({16, 1, 16}), {0, 2, 0}, {1, 0, 0, 1});
    Frame();  // uploads the meshes
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
    std::vector<uint8_t> px = Frame();
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint shaded = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &shaded);
    glDeleteQueries(1, &query);
    EXPECT_EQ(At(px, kWidth / 2, kHeight / 2), (Pixel{255, 0, 0})) << "the roof is seen";
    EXPECT_LE(shaded, static_cast<GLuint>(kWidth * kHeight * 11 / 10));
}

// A sky around the eye is nearer than anything by its bounding sphere, yet as a backdrop it is
// drawn last, so only the pixels the world leaves open are shaded twice over nothing.
TEST_F(WorldBatches, ABackdropAroundTheEyeShadesOnlyThePixelsLeftOpen) {
    Camera& eye = AddCamera(false);
    eye.farClipPlane = 100;
    // Wound inside out, so its inner side faces the eye.
    std::shared_ptr<Mesh> dome = Meshes::Sphere(40, 16, 8);
    std::vector<int> inward = dome->triangles();
    for (size_t t = 0; t + 2 < inward.size(); t += 3) std::swap(inward[t + 1], inward[t + 2]);
    dome->SetTriangles(std::move(inward));
    MeshRenderer& sky = Add(dome, {0, 0, 0}, {0.4f, 0.6f, 1, 1});
    sky.material.backdrop = true;
    sky.castShadows = false;
    // A wall over the lower two thirds of the view.
    Add(Meshes::Box({60, 12, 1}), {0, -6, 10}, {1, 0, 0, 1});
    Frame();
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
    std::vector<uint8_t> px = Frame();
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint shaded = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &shaded);
    glDeleteQueries(1, &query);
    EXPECT_EQ(At(px, kWidth / 2, kHeight - 5), (Pixel{255, 0, 0})) << "the wall is in front";
    EXPECT_EQ(At(px, kWidth / 2, 5), (Pixel{102, 153, 255})) << "the sky is behind it";
    EXPECT_LE(shaded, static_cast<GLuint>(kWidth * kHeight * 11 / 10));
}

}  // namespace
}  // namespace sawari
