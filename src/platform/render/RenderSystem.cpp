/*
 * Builds one finished picture per Render call: the cameras in depth order, then the UI, overlays,
 * screen covers and the optional readout and help panel on top. Render makes its GL helpers on
 * first use, once a surface is set and its context is current. For each camera, DrawCamera refills
 * one shared WorldFrame with the lights, meshes, glows and particles its layer mask lets through
 * and hands it to the world pass. EndFrame gives the caches a regular chance to collect, and does
 * nothing until Render has built them for the present surface.
 */
#include "platform/render/RenderSystem.h"

#include "platform/render/ScaledFrame.h"

#include <cstdio>

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/ScreenCover.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/gl/RenderTargetCache.h"
#include "platform/render/gl/ScreenOverlay.h"
#include "platform/render/gl/SpriteTextureCache.h"
#include "platform/render/gl/WorldPass.h"
#include "platform/render/text/FontSet.h"
#include "platform/render/text/TextTextureCache.h"
#include "platform/ui/RenderTexture.h"

namespace sawari {

namespace {
// The object's layer picks one bit of the mask: layer 5 needs bit 5, value 32. The & 31 keeps the
// shift within 32 bits, as a longer shift would be undefined.
bool Drawn(const Component& c, uint32_t mask) {
    return c.isActiveAndEnabled() && ((mask >> (c.gameObject().layer() & 31)) & 1u);
}
}  // namespace

RenderSystem::RenderSystem(Scene& scene)
    : scene_(scene),
      frame_(std::make_unique<WorldFrame>()),
      ui_(std::make_unique<UiRenderer>(scene)) {}

void RenderSystem::Register(Camera& camera) {
    cameras_.emplace_back(camera);
}
// Ids start at 1 and only go up, so 0 is free to mark a removed entry.
int RenderSystem::AddOverlay(OverlayDrawer drawer) {
    overlays_.emplace_back(nextOverlay_, std::move(drawer));
    return nextOverlay_++;
}

void RenderSystem::RemoveOverlay(int id) {
    // While drawing, marked only: the drawer may be the one running.
    for (auto& entry : overlays_) {
        if (entry.first == id) entry.first = 0;
    }
    // Erasing during Render's loop would shift the entries and could destroy the drawer that is
    // running, so Render itself erases the marked ones after the loop.
    if (!drawingOverlays_) {
        std::erase_if(overlays_, [](const auto& entry) { return entry.first == 0; });
    }
}

RenderSystem::~RenderSystem() {
    // GL objects go while their context is current.
    if (surface_) surface_->MakeCurrent();
    // Members would otherwise be destroyed after this body. fonts_ is left to that later stage, so
    // it outlives text_, which was built on it.
    text_.reset();
    sprites_.reset();
    targets_.reset();
    overlay_.reset();
    world_.reset();
    scaled_.reset();
}

// A surface must still be alive when it is replaced, because it is made current for the resets.
// Setting the same surface again resets nothing.
void RenderSystem::SetSurface(RenderSurface* surface) {
    if (surface_ && surface != surface_) {
        surface_->MakeCurrent();
        text_.reset();
        sprites_.reset();
        overlay_.reset();
        world_.reset();
        scaled_.reset();
    }
    surface_ = surface;
}

FontSet& RenderSystem::fonts() {
    if (!fonts_) fonts_ = std::make_unique<FontSet>();
    return *fonts_;
}

// Drops refs whose object is gone and keeps the order of the rest, which the creation order
// promised by cameras() rests on.
template <class T>
void RenderSystem::Prune(std::vector<Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }),
               list.end());
}

const std::vector<Camera*>& RenderSystem::cameras() {
    Prune(cameras_);
    cameraScratch_.clear();
    for (const Ref<Camera>& c : cameras_) cameraScratch_.push_back(c.get());
    return cameraScratch_;
}

void RenderSystem::Render() {
    if (!surface_) return;
    surface_->MakeCurrent();
    if (!world_) world_ = std::make_unique<WorldPass>();
    if (!overlay_) overlay_ = std::make_unique<ScreenOverlay>();
    if (!text_) text_ = std::make_unique<TextTextureCache>(fonts());
    if (!sprites_) sprites_ = std::make_unique<SpriteTextureCache>();
    if (!targets_) targets_ = std::make_unique<RenderTargetCache>();
    const uint64_t frame = scene_.clock().frameCount;
    const int width = surface_->width(), height = surface_->height();

    // Input comes before any drawing, so what it changes in the UI is already in this frame's
    // picture.
    ui_->HandleInput(height);

    // Every camera in depth order, lowest first (creation order among equals), each into its
    // viewport of the screen or of its texture.
    std::vector<Camera*>& order = drawOrder_;
    order.clear();
    for (Camera* c : cameras()) {
        if (c->isActiveAndEnabled() && c->DueToDraw(frame)) order.push_back(c);
    }
    // Insertion keeps creation order among equal depths and, unlike a stable sort, allocates
    // nothing; there are only a few cameras.
    for (size_t i = 1; i < order.size(); ++i) {
        // The strict < stops at equal depths: depths 1, 0, 0 become 0, 0, 1 with the two zeros
        // still in creation order.
        for (size_t j = i; j > 0 && order[j]->depth < order[j - 1]->depth; --j) {
            std::swap(order[j], order[j - 1]);
        }
    }
    // At a lower scale the cameras draw into a smaller frame that is stretched over the screen.
    drawScaled_ = false;
    // A scale this close to 1 draws straight to the surface. If Prepare returns false the cameras
    // do the same, at full size.
    if (renderScale < 0.999f) {
        if (!scaled_) scaled_ = std::make_unique<ScaledFrame>();
        drawScaled_ = scaled_->Prepare(width, height, std::clamp(renderScale, 0.25f, 1.0f));
    }
    const int drawWidth = drawScaled_ ? scaled_->width() : width;
    const int drawHeight = drawScaled_ ? scaled_->height() : height;
    glBindFramebuffer(GL_FRAMEBUFFER,
                      drawScaled_ ? scaled_->framebuffer() : surface_->framebuffer());
    glViewport(0, 0, drawWidth, drawHeight);
    // The first screen camera clears the whole picture when it covers it; otherwise what no
    // camera covers shows black.
    const Camera* first = nullptr;
    // Cameras with a target texture are passed over, since their clear does not touch the screen.
    for (const Camera* c : order) {
        if (!c->targetTexture) {
            first = c;
            break;
        }
    }
    int full[4] = {0, 0, 0, 0};
    if (first) first->PixelRect(drawWidth, drawHeight, full);
    // Only a solid-colour clear over the full drawing size makes the black clear below needless.
    // On a 1280 × 720 screen, a first camera with the rect 0, 0, 640, 720 leaves this false, so
    // black goes down first.
    const bool covered = first && first->clearFlags == CameraClearFlags::SolidColor &&
                         full[0] == 0 && full[1] == 0 && full[2] == drawWidth &&
                         full[3] == drawHeight;
    if (!covered) {
        glClearColor(0, 0, 0, 1);
        // glClear leaves the depth buffer as it is while depth writes are masked off, so the mask
        // is opened first.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    drawn_ = 0;
    triangles_ = 0;
    for (Camera* camera : order) DrawCamera(*camera, frame);
    // Stretching happens before the UI is drawn, so the UI lands at full resolution. The
    // framebuffer and viewport are set again afterwards because each camera binds its own.
    if (drawScaled_) scaled_->BlitTo(surface_->framebuffer(), width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, surface_->framebuffer());
    glViewport(0, 0, width, height);

    overlay_->Begin(width, height);
    ui_->SetRenderTargets(targets_.get());
    ui_->Draw(*overlay_, *text_, *sprites_, frame);
    drawingOverlays_ = true;
    for (size_t i = 0; i < overlays_.size(); ++i) {
        if (overlays_[i].first != 0) overlays_[i].second(*overlay_, *text_, frame);
    }
    drawingOverlays_ = false;
    std::erase_if(overlays_, [](const auto& entry) { return entry.first == 0; });
    // A full-screen cover (the fade) hides the world and the HUD; the help panel stays readable.
    scene_.CollectEnabled(covers_);
    for (const ScreenCover* cover : covers_) {
        Color c = cover->coverColor();
        if (c.a > 0) {
            overlay_->Rect({0, 0}, {static_cast<float>(width), static_cast<float>(height)}, c);
        }
    }
    if (showFrameTime) DrawFrameTime(*overlay_, *text_, frame);
    if (showHelp) DrawHelp(*overlay_, *text_, frame);
    overlay_->End();
}

// Adds up work until it reaches 0.25 s, then shows the mean and starts over. At a steady 30 ms the
// sum passes 0.25 on the ninth frame and the line reads 30.00 ms and 33 fps. The first report
// makes a line at once, so the readout does not start out empty.
void RenderSystem::ReportFrameWork(double seconds) {
    workSum_ += seconds;
    ++workFrames_;
    // A new line four times a second: steady enough to read, and few texts to draw.
    if (workSum_ < 0.25 && !frameTimeText_.empty()) return;
    const double mean = workSum_ / workFrames_;
    char line[64];
    std::snprintf(line, sizeof line, "%.2f ms  %.0f fps", mean * 1000.0,
                  mean > 0 ? 1.0 / mean : 0.0);
    frameTimeText_ = line;
    workSum_ = 0;
    workFrames_ = 0;
}

void RenderSystem::DrawFrameTime(ScreenOverlay& overlay, TextTextureCache& text, uint64_t frame) {
    if (frameTimeText_.empty()) return;
    // The text grows with the screen: 1080 rows give size 24, and heights under 675 stay at 14.
    const int size = std::max(14, overlay.height() / 45);
    const TextTexture t = text.Get(frameTimeText_, size, TextAlign::Right, frame);
    if (!t.texture) return;
    const float pad = static_cast<float>(size) * 0.5f;
    const float right = static_cast<float>(overlay.width()) - pad;
    const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    // The box reaches a full pad past the text on the left and half a pad on the other sides. y
    // counts up from the bottom edge.
    overlay.Rect({right - w - pad, pad * 0.5f}, {right + pad * 0.5f, pad * 1.5f + h},
                 {0, 0, 0, 0.6f});
    Vector2 min, max;
    t.InkRect({right - w, pad}, {right, pad + h}, min, max);
    const Vector2 c[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    overlay.Quad(c, Color::White(), t.texture);
}

// The camera's own texture wins as the destination, then the scaled frame, then the surface.
// Nothing is drawn when the texture has no target or the view rect is empty. The shared frame_ is
// rewritten on each call, so its contents hold only until the next camera.
void RenderSystem::DrawCamera(Camera& camera, uint64_t frame) {
    unsigned framebuffer = surface_->framebuffer();
    int width = surface_->width(), height = surface_->height();
    if (drawScaled_) {
        framebuffer = scaled_->framebuffer();
        width = scaled_->width();
        height = scaled_->height();
    }
    if (camera.targetTexture) {
        const RenderTargetCache::Target* target = targets_->Get(camera.targetTexture, frame);
        if (!target) return;
        framebuffer = target->framebuffer;
        width = target->width;
        height = target->height;
    }
    int view[4];
    camera.PixelRect(width, height, view);
    if (view[2] <= 0 || view[3] <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(view[0], view[1], view[2], view[3]);
    if (camera.clearFlags != CameraClearFlags::Nothing) {
        // Clears only the camera's own rect.
        const bool whole = view[0] == 0 && view[1] == 0 && view[2] == width && view[3] == height;
        // glClear ignores the viewport and would wipe the whole framebuffer; the scissor limits
        // it. It is switched off right after, or it would clip later drawing too.
        if (!whole) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(view[0], view[1], view[2], view[3]);
        }
        const Color& clear = camera.backgroundColor;
        glClearColor(clear.r, clear.g, clear.b, 1.0f);
        glDepthMask(GL_TRUE);
        // Modes other than SolidColor clear depth alone, so colours drawn by earlier cameras stay
        // as the backdrop.
        glClear(camera.clearFlags == CameraClearFlags::SolidColor
                    ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT
                    : GL_DEPTH_BUFFER_BIT);
        if (!whole) glDisable(GL_SCISSOR_TEST);
    }
    WorldFrame& f = *frame_;
    f.camera = &camera;
    f.x = view[0];
    f.y = view[1];
    f.width = view[2];
    f.height = view[3];
    f.frame = frame;
    f.ambient = ambientColor;
    f.fog = fog;
    f.fogColor = fogColor;
    f.fogDensity = fogDensity;
    f.shadowDistance = shadowDistance;
    f.shadowMapSize = shadowMapSize;
    f.lodTolerance = lodPixelError;
    f.blendMipLevels = blendMipLevels;
    // The frame still holds the previous camera's sun and lists, so they are emptied before
    // gathering.
    f.hasSun = false;
    f.shadows = false;
    f.lights.clear();
    f.items.clear();
    f.particles.clear();
    f.glows.clear();
    const uint32_t mask = camera.cullingMask;
    scene_.CollectEnabled(lights_);
    for (Light* light : lights_) {
        Light& l = *light;
        if (!Drawn(l, mask) || l.intensity <= 0) continue;
        Vector3 color = Vector3(l.color.r, l.color.g, l.color.b) * l.intensity;
        if (l.type == LightType::Directional) {
            // The first directional light that passes the checks above is the sun; further ones
            // are ignored.
            if (f.hasSun) continue;
            f.hasSun = true;
            // forward is the way the light travels, so its negative points toward the sun.
            f.toSun = -l.transform().forward();
            f.sunColor = color;
            f.shadows = shadows && l.shadows;
            continue;
        }
        // The cosine of half the spot angle: 60 degrees gives cos 30, about 0.87. The clamp keeps
        // the half angle under 90 degrees, so the cosine stays positive. For other lights, -2 lies
        // below every cosine, so no direction can fall outside the cone.
        float cosHalf = l.type == LightType::Spot
                            ? std::cos(glm::radians(std::clamp(l.spotAngle, 1.0f, 179.0f)) / 2)
                            : -2.0f;
        f.lights.push_back(
            {l.transform().position(), l.transform().forward(), color, l.range, cosHalf});
    }
    // This waits for the end of the loop because the sun may come after some lamps in the list.
    if (f.hasSun) {
        const float day =
            std::clamp(glm::dot(f.sunColor, Vector3(0.2126f, 0.7152f, 0.0722f)), 0.0f, 1.0f);
        // Falls in a straight line from 1 with no sunlight to lampsInDaylight at full sun: with
        // 0.25 and day at 0.5, lamps keep 0.625 of their colour.
        const float keep = 1 + (std::clamp(lampsInDaylight, 0.0f, 1.0f) - 1) * day;
        for (PointLightData& lamp : f.lights) lamp.color *= keep;
    }
    // The nearest lights win when there are more than the shader takes.
    Vector3 eye = camera.transform().position();
    std::sort(f.lights.begin(), f.lights.end(),
              [&](const PointLightData& a, const PointLightData& b) {
                  return glm::length(a.position - eye) < glm::length(b.position - eye);
              });
    scene_.CollectEnabled(renderers_);
    for (Renderer* r : renderers_) {
        if (!Drawn(*r, mask)) continue;
        r->AppendDraws(f.items);
    }
    scene_.CollectEnabled(flares_);
    for (LensFlare* flare : flares_) {
        LensFlare& fl = *flare;
        if (!Drawn(fl, mask) || fl.brightness <= 0) continue;
        // Pulled toward the eye so the lamp's own mesh does not hide it.
        Vector3 p = fl.transform().position();
        Vector3 toEye = eye - p;
        float d = glm::length(toEye);
        // The shift is the flare's size but at most half the distance, so the glow never passes
        // the eye: size 1 moves 1 m at 10 m away, but 0.5 m at 1 m away. The check avoids dividing
        // by a distance near zero.
        if (d > 1e-4f) p += toEye / d * std::min(fl.size, d * 0.5f);
        Color c = fl.color;
        c.a = std::min(1.0f, fl.brightness);
        // Brightness up to 1 works through alpha, and above 1 through size: 0.5 gives alpha 0.5 at
        // plain size, 2 gives alpha 1 at double size. The flare colour's own alpha is replaced.
        f.glows.push_back({p, fl.size * std::max(1.0f, fl.brightness), c});
    }
    AddParticles(f.particles, mask);
    // Drawers share the list that already holds the systems' particles, so they must append and
    // not clear it.
    for (const ParticleDrawer& draw : particleDrawers_) draw(f.particles, mask);
    drawn_ += world_->Draw(f);
    triangles_ += world_->trianglesDrawn();
}

void RenderSystem::AddParticles(std::vector<Billboard>& out, uint32_t mask) {
    scene_.CollectEnabled(particleSystems_);
    for (ParticleSystem* ps : particleSystems_) {
        // The mask is tested first because particles() catches up the motion, work that && then
        // spares for systems this camera does not show.
        if (Drawn(*ps, mask) && !ps->particles().empty()) AddParticles(out, *ps);
    }
}

void RenderSystem::AddParticles(std::vector<Billboard>& out, const ParticleSystem& ps) {
    bool local = ps.main.simulationSpace == ParticleSystem::SimulationSpace::Local;
    const Matrix4x4& toWorld = ps.transform().localToWorldMatrix();
    for (const ParticleSystem::Particle& p : ps.particles()) {
        // Local particles are stored relative to their object and need its matrix; world ones are
        // used as they are.
        Vector3 at = local ? Vector3(toWorld * Vector4(p.position, 1.0f)) : p.position;
        out.push_back({at, ps.SizeOf(p) * 0.5f, ps.ColorOf(p)});
    }
}

void RenderSystem::DrawHelp(ScreenOverlay& overlay, TextTextureCache& text, uint64_t frame) {
    const int size = std::max(14, overlay.height() / 40);
    const float pad = static_cast<float>(size);
    // y counts up from the bottom, so the block hangs two pads below the top edge and each line
    // lowers y by its height. The lines are measured first because the box must be drawn before
    // the text on it.
    float y = static_cast<float>(overlay.height()) - pad * 2;
    float widest = 0;
    std::vector<TextTexture>& lines = helpTextures_;
    lines.clear();
    for (const std::string& line : helpLines) {
        lines.push_back(text.Get(line, size, TextAlign::Left, frame));
        widest = std::max(widest, static_cast<float>(lines.back().width));
    }
    float height = 0;
    for (const TextTexture& t : lines) height += static_cast<float>(t.height);
    // Nearly opaque: the HUD under it must not read through the lines.
    overlay.Rect({pad, y - height - pad}, {pad * 3 + widest, y + pad},
                 {0.03f, 0.04f, 0.06f, 0.94f});
    for (const TextTexture& t : lines) {
        // y moves even for a line without a texture, so the lines below stay inside the measured
        // box.
        y -= static_cast<float>(t.height);
        if (!t.texture) continue;
        Vector2 min, max;
        t.InkRect({pad * 2, y},
                  {pad * 2 + static_cast<float>(t.width), y + static_cast<float>(t.height)}, min,
                  max);
        const Vector2 c[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
        overlay.Quad(c, Color::White(), t.texture);
    }
}

void RenderSystem::EndFrame() {
    // Render creates the caches together with world_, so once it is set the others can be used
    // without a check.
    if (!surface_ || !world_) return;
    const uint64_t frame = scene_.clock().frameCount;
    // Runs on frames 0, 60, 120 and so on. The caches hold GL objects, so the context is made
    // current first.
    if (frame % 60 == 0) {
        surface_->MakeCurrent();
        world_->Collect(frame);
        text_->Collect(frame);
        sprites_->Collect(frame);
        targets_->Collect(frame);
    }
}

}  // namespace sawari
