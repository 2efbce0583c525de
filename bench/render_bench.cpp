// Frames per second of a 500-object lit scene (with and without the sun's shadow map) and a
// HUD of 20 text lines, drawn
// offscreen at 1280×720 on Mesa llvmpipe with two rasteriser threads. Counter "fps" is the
// number to watch; "allocs_per_frame" should stay near zero in steady state.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "game/content/GameContent.h"
#include "game/content/SharedPrefabs.h"
#include "game/vehicles/BoatTemplate.h"
#include "game/world/Layers.h"
#include "game/world/ViewCamera.h"
#include "game/world/ViewPoint.h"
#include "mission/cutscenemanager.h"
#include "mission/mapsys.h"
#include "platform/core/Scene.h"
#include "platform/packages/ocean/Ocean.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderTexture.h"
#include "platform/ui/Text.h"

namespace sawari {
namespace {

// CPU seconds of every thread of the process: llvmpipe's rasteriser threads included, and far
// steadier than wall time on a shared machine.
double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6;
    };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

// Must be set before Mesa starts.
const int kThreads = [] { return setenv("LP_NUM_THREADS", "2", 0); }();

// A camera looking at a point and the sun behind it, with or without its shadow.
void AddCameraAndSun(Scene& scene, const Vector3& at, const Vector3& lookAt, bool shadows) {
    GameObject& cam = scene.CreateObject("Camera");
    cam.transform().SetPosition(at);
    cam.transform().LookAt(lookAt);
    cam.AddComponent<Camera>();
    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    Light& light = sun.AddComponent<Light>();
    light.type = LightType::Directional;
    light.shadows = shadows;
}

// A wide plane that catches shadows but casts none.
void AddGround(Scene& scene) {
    GameObject& ground = scene.CreateObject("Ground");
    ground.AddComponent<MeshFilter>(Meshes::Plane(200, 200));
    ground.AddComponent<MeshRenderer>().castShadows = false;
}

void BuildScene(benchmark::State& state, Scene& scene, int objects, int texts) {
    Scene::BuildScope build(scene);
    AddCameraAndSun(scene, {0, 12, -30}, {0, 0, 10}, state.range(1) != 0);
    if (state.range(3) != 0) AddGround(scene);
    // Lamps along the front row, as head lights would light a street.
    for (int i = 0; i < state.range(4); ++i) {
        GameObject& lamp = scene.CreateObject("Lamp");
        lamp.transform().SetPosition({static_cast<float>(i) * 8.0f - 12.0f, 2.0f, 1.0f});
        lamp.AddComponent<Light>().range = 6;
    }
    auto box = Meshes::Box();
    auto sphere = Meshes::Sphere(0.5f, 12, 6);  // prop-sized tessellation
    for (int i = 0; i < objects; ++i) {
        GameObject& g = scene.CreateObject("Object");
        g.transform().SetPosition(
            {static_cast<float>(i % 25) * 2.0f - 25.0f, 0.5f, static_cast<float>(i / 25) * 2.0f});
        g.AddComponent<MeshFilter>(i % 2 ? box : sphere);
        g.AddComponent<MeshRenderer>().material.color = {0.2f + 0.03f * (i % 20), 0.5f, 0.7f, 1};
    }
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < texts; ++i) {
        GameObject& t = scene.CreateObject("Line");
        t.transform().SetParent(&canvas.transform(), false);
        RectTransform& rt = t.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
        rt.anchoredPosition = {20, -20.0f - 30.0f * static_cast<float>(i)};
        rt.sizeDelta = {900, 30};
        Text& text = t.AddComponent<Text>();
        text.text = "घर वापस जाओ Get Back To Home " + std::to_string(i);
        text.fontSize = 22;
    }
}

// A minimap: a top-down orthographic camera over the objects into a 256 × 256 texture, shown by an
// image in the top-right corner.
void AddMinimap(Scene& scene) {
    Scene::BuildScope build(scene);
    auto picture = std::make_shared<RenderTexture>(256, 256);
    GameObject& eye = scene.CreateObject("Map Camera");
    eye.transform().SetPosition({0, 60, 10});
    eye.transform().SetRotation(Quat::Euler(90, 0, 0));
    Camera& map = eye.AddComponent<Camera>();
    map.orthographic = true;
    map.orthographicSize = 30;
    map.targetTexture = picture;
    GameObject& panel = scene.CreateObject("Map");
    panel.transform().SetParent(&scene.Find("Canvas")->transform(), false);
    RectTransform& rt = panel.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {1, 1};
    rt.anchoredPosition = {-20, -20};
    rt.sizeDelta = {200, 200};
    panel.AddComponent<Image>().texture = picture;
}

// Warms up (meshes, text and llvmpipe's shader variants first), then times whole drawn frames:
// "fps", the CPU of all threads a frame and heap allocations a frame. `frame(measured)` runs one.
template <typename Frame>
void MeasureFrames(benchmark::State& state, Frame&& frame) {
    for (int i = 0; i < 30; ++i) frame(false);
    glFinish();
    long long allocs = AllocationCount();
    const double cpu = ProcessCpuSeconds();
    for (auto _ : state) {
        frame(true);
        glFinish();
    }
    // Read before the counters are stored: storing them allocates.
    const double frames = static_cast<double>(state.iterations());
    const double allocsPerFrame = static_cast<double>(AllocationCount() - allocs) / frames;
    const double cpuMs = (ProcessCpuSeconds() - cpu) * 1e3 / frames;
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["all_threads_ms"] = cpuMs;
    state.counters["allocs_per_frame"] = allocsPerFrame;
}

void Frames(benchmark::State& state, bool minimap) {
    (void)kThreads;
    auto surface = OffscreenSurface::Create(1280, 720);
    if (!surface) {
        state.SkipWithError("no offscreen OpenGL");
        return;
    }
    Scene scene;
    scene.rendering = true;
    scene.System<RenderSystem>().SetSurface(surface.get());
    BuildScene(state, scene, static_cast<int>(state.range(0)), static_cast<int>(state.range(2)));
    if (minimap) AddMinimap(scene);
    MeasureFrames(state, [&](bool) { scene.Step(1); });
}

void BM_Frame500ObjectsWithText(benchmark::State& state) {
    Frames(state, false);
}
void BM_FrameWithMinimap(benchmark::State& state) {
    Frames(state, true);
}
// Args: objects, sun shadows (0 or 1), text lines, ground (0 or 1; it fills half the picture),
// lamps.
// The first is the game's case; the others split its cost.
BENCHMARK(BM_Frame500ObjectsWithText)
    ->Args({500, 0, 20, 1, 0})
    ->Args({500, 1, 20, 1, 0})
    ->Args({500, 0, 20, 0, 0})
    ->Args({500, 0, 20, 1, 4})
    ->Args({0, 0, 0, 1, 0})
    ->Args({0, 0, 20, 1, 0})
    ->Args({500, 0, 0, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The game's case with a minimap camera drawing the same objects a second time.
BENCHMARK(BM_FrameWithMinimap)
    ->Args({500, 0, 20, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The ocean as the boat sees it: the grid rebuilt around the camera every frame, filling the
// picture below the horizon, with the boat and ten crates on it. range(0): the grid's cells
// from the eye to each edge (the default is 32).
void BM_FrameOnTheOcean(benchmark::State& state) {
    auto surface = OffscreenSurface::Create(1280, 720);
    if (!surface) {
        state.SkipWithError("no offscreen OpenGL");
        return;
    }
    Scene scene;
    scene.rendering = true;
    scene.System<RenderSystem>().SetSurface(surface.get());
    {
        Scene::BuildScope build(scene);
        GameObject& cam = scene.CreateObject("Camera");
        cam.transform().SetPosition({0, 3.5f, -9});
        cam.transform().LookAt(Vector3(0, 0.5f, 0));
        cam.AddComponent<Camera>().backgroundColor = scene.System<RenderSystem>().fogColor;
        GameObject& sun = scene.CreateObject("Sun");
        sun.transform().SetEulerAngles({40, -30, 0});
        Light& light = sun.AddComponent<Light>();
        light.type = LightType::Directional;
        light.shadows = true;
        scene.CreateObject("Ocean").AddComponent<Ocean>().halfCells =
            static_cast<int>(state.range(0));
        scene.Instantiate(BoatTemplate(), {0, 0, 0}, Quat::identity);
        for (int i = 0; i < 10; ++i) {
            scene.Instantiate(CrateTemplate(),
                              {static_cast<float>(i % 5) * 4.0f - 8.0f, 0,
                               static_cast<float>(i / 5) * 5.0f + 6.0f},
                              Quat::identity);
        }
    }
    MeasureFrames(state, [&](bool) { scene.Step(1); });
}
BENCHMARK(BM_FrameOnTheOcean)
    ->Arg(16)
    ->Arg(32)
    ->Arg(48)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The world flying its opening sequence: each frame moves the sequence on by a quarter of a
// second, so the frames sample the whole fly-over (town, showroom, godown, jungle, coast,
// overview) and end behind the player, with the corner map drawn too.
// range(0) 1: the opening flies on a quarter second a frame; 0: the opening is over and the
// player's camera looks down the home lane in town. range(1): the detail levels' pixel
// tolerance in tenths of a pixel (0 draws every mesh whole). range(2) 1: the big map is open.
void BM_FrameFlyingTheOpening(benchmark::State& state) {
    const bool flying = state.range(0) != 0;
    auto surface = OffscreenSurface::Create(1280, 720);
    if (!surface) {
        state.SkipWithError("no offscreen OpenGL");
        return;
    }
    RegisterGameLayers();
    GameContent content;
    Scene scene;
    scene.rendering = true;
    RenderSystem& render = scene.System<RenderSystem>();
    render.SetSurface(surface.get());
    render.lodPixelError = static_cast<float>(state.range(1)) * 0.1f;
    if (!content.loader.Load(scene, "world/world.json").ok()) {
        state.SkipWithError("the world does not load");
        return;
    }
    cutscenemanager* opening = scene.FindObjectOfType<cutscenemanager>();
    if (opening && !flying) opening->time = 51;
    if (state.range(2) != 0) {
        if (mapsys* maps = scene.FindObjectOfType<mapsys>()) maps->OpenBigmap();
    }
    double triangles = 0;
    MeasureFrames(state, [&](bool measured) {
        if (measured && flying && opening && opening->time < 52) opening->time += 0.25f;
        scene.Step(1);
        if (measured) triangles += static_cast<double>(render.drawnTriangles());
    });
    state.counters["triangles"] = triangles / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameFlyingTheOpening)
    ->Args({1, 10, 0})
    ->Args({0, 10, 0})
    ->Args({1, 0, 0})
    ->Args({0, 0, 0})
    ->Args({0, 10, 1})
    ->Iterations(240)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Draws the world seen from `view` (the opening over, what the view shows shown, the other
// screen cameras off, the corner map drawn) once `arrange` has set the scene up;
// SAWARI_BENCH_PICTURE names a PNG to write the last frame to, to see what a case draws.
template <class Arrange>
void DrawWorldFrom(benchmark::State& state, const View& view, Arrange&& arrange) {
    auto surface = OffscreenSurface::Create(1280, 720);
    if (!surface) {
        state.SkipWithError("no offscreen OpenGL");
        return;
    }
    RegisterGameLayers();
    GameContent content;
    Scene scene;
    scene.rendering = true;
    scene.System<RenderSystem>().SetSurface(surface.get());
    if (!content.loader.Load(scene, "world/world.json").ok()) {
        state.SkipWithError("the world does not load");
        return;
    }
    if (cutscenemanager* opening = scene.FindObjectOfType<cutscenemanager>()) opening->time = 51;
    ViewCamera& placed = ViewCamera::Install(scene, view);
    if (!arrange(scene)) {
        state.SkipWithError("the scene cannot be arranged");
        return;
    }
    // What a player sees from there: the other screen cameras do not draw under it.
    for (Camera* camera : scene.FindObjectsOfType<Camera>()) {
        if (!camera->targetTexture && camera->gameObject().GetComponent<ViewCamera>() != &placed) {
            camera->SetEnabled(false);
        }
    }
    RenderSystem& render = scene.System<RenderSystem>();
    double triangles = 0;
    MeasureFrames(state, [&](bool measured) {
        scene.Step(1);
        if (measured) triangles += static_cast<double>(render.drawnTriangles());
    });
    state.counters["triangles"] = triangles / static_cast<double>(state.iterations());
    if (const char* picture = std::getenv("SAWARI_BENCH_PICTURE")) {
        WritePng(picture, surface->width(), surface->height(), ReadPixels(*surface));
    }
}

// The world from one of its named viewpoints (assets/world/views.json): range(0) picks the view
// from the table below.
void BM_FrameWorldView(benchmark::State& state) {
    static const char* const kViews[] = {"jungle-dry-tree", "coast-dock", "home-street"};
    const char* name = kViews[state.range(0)];
    state.SetLabel(name);
    RegisterGameLayers();
    GameContent content;
    ViewList views = LoadViewPoints(content.loader, kViewPointsFile);
    const View* view = FindView(views, name);
    if (!view) {
        state.SkipWithError("no such view");
        return;
    }
    DrawWorldFrom(state, *view, [](Scene&) { return true; });
}
BENCHMARK(BM_FrameWorldView)
    ->DenseRange(0, 2)
    ->Iterations(240)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Moves an object (its body follows the transform) to stand at `at` facing `yaw` degrees.
bool Stand(Transform* t, const Vector3& at, float yaw) {
    if (!t) return false;
    t->SetPositionAndRotation(at, Quat::Euler(0, yaw, 0));
    return true;
}

// A close-up of the home lane with the player, the motorcycle, the car and the cart in view
// (the car and the cart brought over from the showroom and the godown), as a player sees them
// while the errands go on. range(0) 0: the same view with the vehicles left where they were.
void BM_FrameStreetWithVehicles(benchmark::State& state) {
    const bool bring = state.range(0) != 0;
    View view;
    view.eye = {-1.0f, 2.6f, -30.5f};
    view.lookAt = {-11, 1.0f, -37.5f};
    view.fieldOfView = 55;
    view.show = "Mission3Sets/Old cart";
    DrawWorldFrom(state, view, [bring](Scene& scene) {
        if (!bring) return true;
        GameObject* sets = scene.Find("Mission3Sets");
        GameObject* car = scene.Find("Car");
        GameObject* bike = scene.Find("Motorcycle");
        if (!sets || !car || !bike) return false;
        return Stand(&car->transform(), {-4.5f, 2.05f, -38.6f}, 90) &&
               Stand(&bike->transform(), {-9.0f, 2.0f, -38.3f}, 70) &&
               Stand(sets->transform().Find("Old cart"), {-6.5f, 2.0f, -31.2f}, 60);
    });
}
BENCHMARK(BM_FrameStreetWithVehicles)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(240)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A figure's body: a capsule 1.8 m tall bent by a chain of `joints` joints up its height,
// each vertex shared by the two joints nearest it; textured with a small checker.
struct SkinnedFigureKit {
    std::shared_ptr<Mesh> mesh;
    std::vector<Matrix4x4> inverseBind;
    std::shared_ptr<Sprite> texture;

    explicit SkinnedFigureKit(int joints) {
        mesh = Meshes::Capsule(0.3f, 1.8f, 16, 4);
        const float spacing = 1.8f / static_cast<float>(joints);
        std::vector<BoneWeight> bones(mesh->vertices().size());
        for (size_t i = 0; i < bones.size(); ++i) {
            const float at = (mesh->vertices()[i].y + 0.9f) / spacing;
            const int below = std::clamp(static_cast<int>(at), 0, joints - 1);
            const int above = std::min(below + 1, joints - 1);
            const float t = std::clamp(at - static_cast<float>(below), 0.0f, 1.0f);
            bones[i].joints = {static_cast<uint16_t>(below), static_cast<uint16_t>(above), 0, 0};
            bones[i].weights = {1 - t, t, 0, 0};
        }
        mesh->SetBoneWeights(std::move(bones));
        for (int j = 0; j < joints; ++j) {
            inverseBind.push_back(glm::translate(Matrix4x4(1), {0, 0.9f - spacing * j, 0}));
        }
        std::vector<uint8_t> px;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const uint8_t v = (x / 4 + y / 4) % 2 ? 230 : 60;
                px.insert(px.end(), {v, v, v, 255});
            }
        }
        texture = Sprite::FromPixels(32, 32, std::move(px));
    }
};

// range(0) figures in rows before the camera, each a skinned, textured capsule on a chain of
// range(2) joints that sway every frame; range(1): the sun's shadows (redrawn every frame,
// since the figures move).
void BM_FrameSkinnedFigures(benchmark::State& state) {
    auto surface = OffscreenSurface::Create(1280, 720);
    if (!surface) {
        state.SkipWithError("no offscreen OpenGL");
        return;
    }
    const int figures = static_cast<int>(state.range(0));
    const int joints = static_cast<int>(state.range(2));
    Scene scene;
    scene.rendering = true;
    scene.System<RenderSystem>().SetSurface(surface.get());
    SkinnedFigureKit kit(joints);
    std::vector<Transform*> chain;
    {
        Scene::BuildScope build(scene);
        AddCameraAndSun(scene, {0, 6, -16}, {0, 1, 6}, state.range(1) != 0);
        AddGround(scene);
        for (int i = 0; i < figures; ++i) {
            GameObject& figure = scene.CreateObject("Figure");
            figure.transform().SetPosition({static_cast<float>(i % 10) * 2.0f - 9.0f, 0.9f,
                                            static_cast<float>(i / 10) * 2.5f});
            figure.AddComponent<MeshFilter>(kit.mesh);
            SkinnedMeshRenderer& r = figure.AddComponent<SkinnedMeshRenderer>();
            r.material.texture = kit.texture;
            r.inverseBindMatrices = kit.inverseBind;
            Transform* parent = &figure.transform();
            for (int j = 0; j < joints; ++j) {
                GameObject& joint = scene.CreateObject("Joint", parent);
                joint.transform().SetLocalPosition({0, j == 0 ? -0.9f : 1.8f / joints, 0});
                r.joints.emplace_back(&joint.transform());
                chain.push_back(&joint.transform());
                parent = &joint.transform();
            }
        }
    }
    int frame = 0;
    auto sway = [&] {
        const float angle = 6.0f * std::sin(static_cast<float>(frame++) * 0.1f);
        for (Transform* t : chain) t->SetLocalEulerAngles({0, 0, angle});
    };
    MeasureFrames(state, [&](bool) {
        sway();
        scene.Step(1);
    });
}
// Args: figures, sun shadows (0 or 1), joints per figure.
BENCHMARK(BM_FrameSkinnedFigures)
    ->Args({20, 0, 16})
    ->Args({20, 1, 16})
    ->Args({100, 0, 16})
    ->Args({20, 0, 64})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace sawari
