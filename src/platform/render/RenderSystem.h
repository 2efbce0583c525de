#pragma once
// Draws the scene in the frame's render phase: every camera's view (in depth order, each into its
// viewport or texture) of every visible mesh renderer, lit by the sun (with fog and a shadow map)
// and by point and spot lights, then particles and lens-flare glows, then the canvases (UI), other
// overlays and the help panel.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/math/Math.h"
#include "platform/render/text/TextTextureCache.h"

namespace sawari {

class Camera;
class Renderer;
class Light;
class LensFlare;
class RenderSurface;
class FontSet;
class ScreenOverlay;
class WorldPass;
class UiRenderer;
class SpriteTextureCache;
class RenderTargetCache;
class ParticleSystem;
class ScreenCover;
class ScaledFrame;
struct Billboard;
struct WorldFrame;

class RenderSystem : public SceneSystem {
public:
    // Scene lighting.
    Color ambientColor{0.38f, 0.40f, 0.46f, 1};
    bool fog = true;
    Color fogColor{0.72f, 0.80f, 0.88f, 1};
    float fogDensity = 0.0045f;  // per metre (squared exponential fog)
    // The share of their light lamps keep under a full sun (its brightness 1 or more): a
    // headlight at noon should not bleach the road it points at. Full strength in the dark.
    float lampsInDaylight = 0.25f;
    bool shadows = true;        // the sun's shadow map, when the sun asks for shadows
    float shadowDistance = 60;  // m around the camera that casts and receives shadows
    int shadowMapSize = 1024;   // texels per side
    // Far meshes are drawn with fewer triangles while their surface moves by at most this many
    // pixels; 0 keeps every mesh whole.
    float lodPixelError = 1.0f;
    // Textures that ask for a blend of two mip levels get it; otherwise they read the nearest
    // level. On llvmpipe the blend costs about a quarter of a textured world frame.
    bool blendMipLevels = false;
    // The help panel over everything; its lines are drawn top to bottom.
    bool showHelp = false;
    std::vector<std::string> helpLines;
    // A frame-time readout in the bottom right corner: the work of a frame (what a frame would
    // take uncapped) and the frames per second that makes, averaged over a quarter second.
    bool showFrameTime = false;
    // The world's share of the screen's pixels per side (0.5..1), stretched over the screen;
    // the HUD stays sharp.
    float renderScale = 1;
    // The window's loop tells each frame's work, in seconds.
    void ReportFrameWork(double seconds);

    explicit RenderSystem(Scene& scene);
    ~RenderSystem() override;

    // Where frames go; null draws nothing (headless runs and tests without GL).
    void SetSurface(RenderSurface* surface);
    RenderSurface* surface() const { return surface_; }
    void Render() override;
    void EndFrame() override;

    // Drawn after the world and before the help panel, in the order added. The returned id
    // takes it out again (a component adds its overlay on enable and removes it on disable).
    using OverlayDrawer = std::function<void(ScreenOverlay&, TextTextureCache&, uint64_t frame)>;
    int AddOverlay(OverlayDrawer drawer);
    void RemoveOverlay(int id);
    // Adds camera-facing particles for the camera's layer mask.
    using ParticleDrawer = std::function<void(std::vector<Billboard>&, uint32_t layerMask)>;
    void AddParticleDrawer(ParticleDrawer drawer) { particleDrawers_.push_back(std::move(drawer)); }

    // Renderers, lights, flares, particle systems and canvases are found through the scene's
    // lists of enabled components; cameras register here.
    void Register(Camera& camera);
    // Alive ones, in creation order (the list is reused: valid until the next call).
    const std::vector<Camera*>& cameras();

    // Objects drawn in the last frame (for tests and the bench).
    int drawnObjects() const { return drawn_; }
    long long drawnTriangles() const { return triangles_; }
    FontSet& fonts();
    UiRenderer& ui() { return *ui_; }

private:
    // One camera's picture into its viewport of the screen or of its texture.
    void DrawCamera(Camera& camera, uint64_t frame);
    void AddParticles(std::vector<Billboard>& out, uint32_t mask);
    static void AddParticles(std::vector<Billboard>& out, const ParticleSystem& system);
    void DrawHelp(ScreenOverlay& overlay, TextTextureCache& text, uint64_t frame);
    void DrawFrameTime(ScreenOverlay& overlay, TextTextureCache& text, uint64_t frame);
    double workSum_ = 0;  // s of frame work since the readout last changed
    int workFrames_ = 0;
    std::string frameTimeText_;
    template <class T>
    static void Prune(std::vector<Ref<T>>& list);

    Scene& scene_;
    RenderSurface* surface_ = nullptr;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<TextTextureCache> text_;
    std::unique_ptr<SpriteTextureCache> sprites_;
    std::unique_ptr<RenderTargetCache> targets_;
    std::unique_ptr<ScreenOverlay> overlay_;
    std::unique_ptr<WorldPass> world_;
    std::unique_ptr<WorldFrame> frame_;
    std::unique_ptr<ScaledFrame> scaled_;
    bool drawScaled_ = false;
    std::unique_ptr<UiRenderer> ui_;  // reused: its lists keep their capacity
    std::vector<Ref<Camera>> cameras_;
    // Kept between frames so collecting them allocates nothing.
    std::vector<Renderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<LensFlare*> flares_;
    std::vector<ParticleSystem*> particleSystems_;
    std::vector<Camera*> cameraScratch_;
    std::vector<Camera*> drawOrder_;
    std::vector<TextTexture> helpTextures_;
    std::vector<ScreenCover*> covers_;
    std::vector<std::pair<int, OverlayDrawer>> overlays_;
    int nextOverlay_ = 1;
    bool drawingOverlays_ = false;
    std::vector<ParticleDrawer> particleDrawers_;
    int drawn_ = 0;
    long long triangles_ = 0;
};

}  // namespace sawari
