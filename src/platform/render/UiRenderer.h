#pragma once
// Draws every shown canvas over the picture and routes input to its controls: a mouse click
// presses the top button under the pointer and drags sliders; Tab (Shift+Tab) or the pad's
// D-pad moves a focus between buttons (only a modal canvas's while one is shown), and Return or
// the pad's A button presses the focused one.
//
// Canvas units: the screen is 720 units high whatever its pixel height, so layouts made for
// one resolution keep their proportions on another.
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace sawari {

class Scene;
class ScreenOverlay;
class TextTextureCache;
class SpriteTextureCache;
class RenderTargetCache;
class GameObject;
class Button;
class Slider;
class Canvas;

class UiRenderer {
public:
    static constexpr float kReferenceHeight = 720;  // canvas units across the screen height

    explicit UiRenderer(Scene& scene) : scene_(scene) {}

    // Acts on this frame's clicks and focus keys against what was drawn last frame.
    // `height`: the picture's height in pixels.
    void HandleInput(int height);
    void Draw(ScreenOverlay& overlay, TextTextureCache& text, SpriteTextureCache& sprites,
              uint64_t frame);
    Button* focused() const { return focus_.get(); }
    // Where images find the pictures cameras drew into render textures; none shows them blank.
    void SetRenderTargets(RenderTargetCache* targets) { targets_ = targets; }

private:
    // Canvas-unit rectangle in a frame that maps it to screen pixels.
    struct Frame2D {
        glm::mat3 toScreen{1.0f};
        Vector2 min{0}, max{0};
    };
    struct Hit {
        glm::mat3 toLocal;
        Vector2 min, max;
        Ref<Button> button;
        Ref<Slider> slider;
    };
    void DrawObject(GameObject& g, const Frame2D& parent, ScreenOverlay& overlay,
                    TextTextureCache& text, uint64_t frame);
    void DrawImage(GameObject& g, const Frame2D& f, ScreenOverlay& overlay, uint64_t frame);
    void DrawText(GameObject& g, const Frame2D& f, ScreenOverlay& overlay, TextTextureCache& text,
                  uint64_t frame);
    void DrawSlider(Slider& s, const Frame2D& f, ScreenOverlay& overlay);
    void MoveFocus(int step);
    const Hit* HitAt(const Vector2& screen) const;

    Scene& scene_;
    float scale_ = 1;                        // pixels per canvas unit
    SpriteTextureCache* sprites_ = nullptr;  // during Draw
    RenderTargetCache* targets_ = nullptr;
    std::vector<Canvas*> canvases_;
    std::vector<Hit> hits_, nextHits_;
    std::vector<Ref<Button>> focusable_, nextFocusable_;
    Ref<Button> focus_;
    Ref<Slider> dragging_;
    Frame2D focusFrame_;
    bool focusDrawn_ = false;
    // The topmost modal canvas drawn this frame: its share of the focus ring and of the hits.
    bool modal_ = false;
    size_t modalFocus_[2] = {0, 0}, modalHits_[2] = {0, 0};
};

}  // namespace sawari
