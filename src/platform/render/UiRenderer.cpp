/*
 * Lays out and paints the canvases of a scene, and turns mouse, keyboard and gamepad input into
 * button presses and slider moves. Drawing walks each canvas depth first, carrying a rectangle and
 * a matrix to screen pixels, and records what can be clicked or focused along the way. Input is
 * tested against the records of the last finished draw, so a control has to be drawn once before
 * it can respond. A modal canvas narrows those records to its own subtree.
 */
#include "platform/render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/gl/RenderTargetCache.h"
#include "platform/render/gl/ScreenOverlay.h"
#include "platform/render/gl/SpriteTextureCache.h"
#include "platform/render/text/TextTextureCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonClicks.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace sawari {

namespace {
// The third coordinate of 1 lets the matrix's translation column act on the point.
Vector2 Apply(const glm::mat3& m, const Vector2& p) {
    return Vector2(m * glm::vec3(p, 1.0f));
}

glm::mat3 Translate(const Vector2& t) {
    glm::mat3 m(1.0f);
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

// The object's local rotation about the screen's normal and its scale, as a 2-D matrix.
glm::mat3 RotateScale(const Transform& t) {
    // Only where the local x axis lands in the screen plane counts: a quarter turn takes it to (0,
    // 1), so the angle is 90 degrees.
    Vector3 x = t.localRotation() * Vector3(1, 0, 0);
    float angle = std::atan2(x.y, x.x);  // positive turns counter-clockwise on screen
    float c = std::cos(angle), s = std::sin(angle);
    Vector3 scale = t.localScale();
    glm::mat3 m(1.0f);
    // The columns are the rotated axes, each times its own scale, so a point is scaled first and
    // rotated afterwards.
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0);
    return m;
}

// Corners run bottom-left, bottom-right, top-right, top-left, with y pointing up.
void Corners(const glm::mat3& m, const Vector2& min, const Vector2& max, Vector2 out[4]) {
    out[0] = Apply(m, min);
    out[1] = Apply(m, {max.x, min.y});
    out[2] = Apply(m, max);
    out[3] = Apply(m, {min.x, max.y});
}

bool Shown(const Component* c) {
    return c && c->isActiveAndEnabled();
}
}  // namespace

void UiRenderer::HandleInput(int height) {
    if (height <= 0) return;
    // A replay presses the recorded buttons itself (ButtonClicks), on no layout of ours.
    const InputChannel& channel = scene_.System<InputSystem>().channel();
    if (channel.backend && channel.backend->suppliesWholeState()) return;
    ButtonClicks& clicks = scene_.System<ButtonClicks>();
    scale_ = static_cast<float>(height) / kReferenceHeight;
    Vector2 mouse = MenuInput::mousePosition();
    if (MenuInput::GetKeyDown("Mouse0")) {
        // A mouse press takes the focus away from keyboard and gamepad, even when it lands on
        // nothing.
        focus_.reset();
        if (const Hit* h = HitAt(mouse)) {
            if (h->slider && h->slider->interactable) dragging_ = h->slider;
            if (h->button) clicks.Press(*h->button);
        }
    }
    // A drag lasts as long as the button is held, wherever the mouse goes; leaving the track only
    // clamps the value at an end.
    if (!MenuInput::GetKey("Mouse0")) dragging_.reset();
    if (Slider* s = dragging_.get()) {
        // Labels and icons under a slider carry it in their records too. The slider's own record
        // is pushed before its children's, so the first match measures the track itself.
        for (const Hit& h : hits_) {
            if (h.slider != s) continue;
            Vector2 local = Apply(h.toLocal, mouse);
            // On a track from x = 100 to 300, a mouse at 150 gives t = 0.25, which is 2 on a
            // slider from 0 to 8. The lower limit on the width avoids dividing by zero.
            float t =
                std::clamp((local.x - h.min.x) / std::max(h.max.x - h.min.x, 1e-3f), 0.f, 1.f);
            clicks.Slide(*s, s->minValue + t * (s->maxValue - s->minValue));
            break;
        }
    }
    bool back = MenuInput::GetKey("LeftShift") || MenuInput::GetKey("RightShift");
    if (MenuInput::GetKeyDown("Tab")) MoveFocus(back ? -1 : 1);
    if (MenuInput::GetButtonDown("DPadDown") || MenuInput::GetButtonDown("DPadRight")) MoveFocus(1);
    if (MenuInput::GetButtonDown("DPadUp") || MenuInput::GetButtonDown("DPadLeft")) MoveFocus(-1);
    if (Button* b = focus_.get()) {
        if (MenuInput::GetKeyDown("Return") || MenuInput::GetButtonDown("A")) clicks.Press(*b);
    }
}

void UiRenderer::MoveFocus(int step) {
    if (focusable_.empty()) return;
    int n = static_cast<int>(focusable_.size());
    int at = -1;
    for (int i = 0; i < n; ++i) {
        if (focusable_[i] == focus_) at = i;
    }
    // With nothing focused, a forward step picks the first button and a backward step the last.
    // Otherwise the index wraps: from 0 of 3, a step of -1 gives (-1 + 3) % 3 = 2. The second
    // modulo is there because % keeps the sign in C++.
    at = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
    focus_ = focusable_[at];
}

const UiRenderer::Hit* UiRenderer::HitAt(const Vector2& screen) const {
    // Last drawn is on top.
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        // The point is taken into the item's own frame, so a plain box test also works for rotated
        // and scaled items.
        Vector2 p = Apply(it->toLocal, screen);
        if (p.x >= it->min.x && p.x <= it->max.x && p.y >= it->min.y && p.y <= it->max.y) {
            if (it->button || it->slider) return &*it;
            return nullptr;  // a plain graphic on top swallows the click
        }
    }
    return nullptr;
}

void UiRenderer::Draw(ScreenOverlay& overlay, TextTextureCache& text, SpriteTextureCache& sprites,
                      uint64_t frame) {
    sprites_ = &sprites;
    if (overlay.height() <= 0) return;
    scale_ = static_cast<float>(overlay.height()) / kReferenceHeight;
    // The new records are built beside the old ones, which stay in place until the swap at the
    // end.
    nextHits_.clear();
    nextFocusable_.clear();
    focusDrawn_ = false;
    std::vector<Canvas*>& canvases = canvases_;
    scene_.CollectEnabled(canvases);
    // Stable by sorting order; an insertion sort because std::stable_sort allocates and there
    // are only a few canvases.
    for (size_t k = 1; k < canvases.size(); ++k) {
        // Only a strictly greater order moves a canvas back, so equal ones keep their collected
        // order: 2, 0, 2, 1 becomes 0, 1, 2, 2.
        for (size_t m = k; m > 0 && canvases[m - 1]->sortingOrder > canvases[m]->sortingOrder;
             --m) {
            std::swap(canvases[m - 1], canvases[m]);
        }
    }
    modal_ = false;
    for (Canvas* c : canvases) {
        if (!c->isActiveAndEnabled()) continue;
        // A canvas inside another canvas is drawn with its parent.
        Transform* up = c->transform().parent();
        if (up && up->gameObject().GetComponentInParent<Canvas>()) continue;
        Frame2D root;
        root.toScreen = glm::mat3(1.0f);
        root.toScreen[0][0] = root.toScreen[1][1] = scale_;
        root.min = {0, 0};
        // Layout units fix the height at kReferenceHeight and let the width follow the aspect: a
        // 1920 × 1080 screen is 16/9 of that height wide.
        root.max = {static_cast<float>(overlay.width()) / scale_, kReferenceHeight};
        DrawObject(c->gameObject(), root, overlay, text, frame);
    }
    if (modal_) {
        // Only the modal canvas's buttons stay in the focus ring, and only its controls take
        // clicks: what lies beside a panel waits until it closes.
        nextFocusable_.erase(nextFocusable_.begin() + static_cast<std::ptrdiff_t>(modalFocus_[1]),
                             nextFocusable_.end());
        // The tail had to go first, since erasing the front shifts the later positions. A range of
        // 2 to 5 among 8 entries loses 5 to 8, then 0 to 2, and three remain.
        nextFocusable_.erase(nextFocusable_.begin(),
                             nextFocusable_.begin() + static_cast<std::ptrdiff_t>(modalFocus_[0]));
        nextHits_.erase(nextHits_.begin() + static_cast<std::ptrdiff_t>(modalHits_[1]),
                        nextHits_.end());
        nextHits_.erase(nextHits_.begin(),
                        nextHits_.begin() + static_cast<std::ptrdiff_t>(modalHits_[0]));
    }
    if (focusDrawn_) {
        // A thin frame around the focused button.
        const Frame2D& f = focusFrame_;
        // Dividing by the scale makes the ring three pixels thick at any resolution, unless the
        // button's own transform scales it. It is drawn after the canvases so that none of them
        // covers it.
        float w = 3.0f / scale_;
        const Color ring{1.0f, 0.85f, 0.1f, 1};
        Vector2 c[4];
        Corners(f.toScreen, f.min - w, {f.max.x + w, f.min.y}, c);
        overlay.Quad(c, ring);
        Corners(f.toScreen, {f.min.x - w, f.max.y}, f.max + w, c);
        overlay.Quad(c, ring);
        Corners(f.toScreen, f.min - w, {f.min.x, f.max.y + w}, c);
        overlay.Quad(c, ring);
        Corners(f.toScreen, {f.max.x, f.min.y - w}, f.max + w, c);
        overlay.Quad(c, ring);
    }
    // From here on input sees this frame's records. Swapping rather than copying lets both pairs
    // of vectors keep their storage for the next frame.
    std::swap(hits_, nextHits_);
    std::swap(focusable_, nextFocusable_);
    // A button that was hidden, disabled or shut out by a modal canvas is no longer in the ring,
    // so it must not keep reacting to Return.
    if (focus_ && std::find(focusable_.begin(), focusable_.end(), focus_) == focusable_.end()) {
        focus_.reset();
    }
}

void UiRenderer::DrawObject(GameObject& g, const Frame2D& parent, ScreenOverlay& overlay,
                            TextTextureCache& text, uint64_t frame) {
    if (!g.activeInHierarchy()) return;
    Canvas* canvas = g.GetComponent<Canvas>();
    // Returning here drops the whole subtree, both from the picture and from the click and focus
    // records.
    if (canvas && !canvas->enabled()) return;
    // A modal canvas inside another (a panel of the HUD) is modal too; the last drawn wins.
    size_t focusBegin = nextFocusable_.size(), hitBegin = nextHits_.size();
    // An object without a RectTransform hands its parent's frame on to its children unchanged.
    Frame2D f = parent;
    if (RectTransform* rt = g.GetComponent<RectTransform>()) {
        Vector2 pivot;
        UiRect r = PlaceRect(*rt, {parent.min, parent.max}, &pivot);
        f.min = r.min;
        f.max = r.max;
        // Read from the right: the pivot moves to the origin, the object turns and scales there,
        // and the pivot moves back. With pivot (100, 50) and scale 2, point (110, 50) goes to
        // (120, 50) before the parent's matrix applies.
        f.toScreen =
            parent.toScreen * Translate(pivot) * RotateScale(g.transform()) * Translate(-pivot);
    }
    DrawImage(g, f, overlay, frame);
    Slider* slider = g.GetComponent<Slider>();
    if (Shown(slider)) DrawSlider(*slider, f, overlay);
    DrawText(g, f, overlay, text, frame);

    Button* button = g.GetComponent<Button>();
    Graphic* graphic = g.GetComponent<Graphic>();
    // A slider that is shown but not interactable still counts, so it catches the click instead of
    // letting it through to what lies below.
    bool clickable = (Shown(button) && button->interactable) || (Shown(slider));
    if (clickable || (Shown(graphic) && graphic->raycastTarget)) {
        // A click on a button's label or icon goes up to the nearest button or slider above it.
        Button* owner = g.GetComponentInParent<Button>();
        Slider* track = g.GetComponentInParent<Slider>();
        // Under a disabled button the owner stays empty. Unless a slider is above it as well, the
        // record then only blocks the click.
        nextHits_.push_back(
            {glm::inverse(f.toScreen), f.min, f.max,
             Shown(owner) && owner->interactable ? Ref<Button>(owner) : Ref<Button>(),
             Shown(track) ? Ref<Slider>(track) : Ref<Slider>()});
    }
    if (Shown(button) && button->interactable) {
        nextFocusable_.emplace_back(button);
        if (focus_ == button) {
            // The frame is only remembered here; Draw paints the ring once the canvases are done.
            focusFrame_ = f;
            focusDrawn_ = true;
        }
    }
    // Children come after their parent, which puts them on top in the picture and nearer the end
    // of the hit list that HitAt searches backwards.
    for (Transform* child : g.transform().children()) {
        DrawObject(child->gameObject(), f, overlay, text, frame);
    }
    // The end of the range is taken after the children, so it covers everything this canvas's
    // subtree recorded.
    if (canvas && canvas->modal) {
        modal_ = true;
        modalFocus_[0] = focusBegin;
        modalFocus_[1] = nextFocusable_.size();
        modalHits_[0] = hitBegin;
        modalHits_[1] = nextHits_.size();
    }
}

void UiRenderer::DrawImage(GameObject& g, const Frame2D& f, ScreenOverlay& overlay,
                           uint64_t frame) {
    Image* img = g.GetComponent<Image>();
    if (!Shown(img) || img->color.a <= 0) return;
    unsigned texture = 0;
    // A camera's picture has its first row at the bottom, a sprite's at the top.
    bool bottomUp = false;
    if (img->texture) {
        const RenderTargetCache::Target* target =
            targets_ ? targets_->Get(img->texture, frame) : nullptr;
        texture = target ? target->color : 0;
        bottomUp = true;
    } else if (sprites_) {
        texture = sprites_->Get(img->sprite, frame);
    }
    // The picture's uv at a point of the rect: (0, 0) at its first row's left end.
    auto uvAt = [&](const Vector2& p) {
        const Vector2 size = f.max - f.min;
        // Rectangles have y up while sprite rows run down, hence the flip: a quarter of the way up
        // a sprite, v is 0.75, and for a camera's picture 0.25. A rectangle without height gives 0
        // instead of a division by zero.
        const float up = size.y > 0 ? (p.y - f.min.y) / size.y : 0;
        return Vector2(size.x > 0 ? (p.x - f.min.x) / size.x : 0, bottomUp ? up : 1 - up);
    };
    Vector2 min = f.min, max = f.max;
    float fill = std::clamp(img->fillAmount, 0.0f, 1.0f);
    if (img->type == Image::Type::Filled && fill < 1) {
        if (fill <= 0) return;
        if (img->fillMethod == Image::FillMethod::Horizontal) {
            // The uv is later read at the shortened corner, so the picture is cropped rather than
            // squeezed: at fill 0.5, u ends at 0.5.
            max.x = min.x + (max.x - min.x) * fill;
        } else if (img->fillMethod == Image::FillMethod::Vertical) {
            max.y = min.y + (max.y - min.y) * fill;
        } else {
            // Radial: a fan from the centre, starting at the bottom, cut by the rectangle.
            Vector2 centre = (min + max) * 0.5f;
            Vector2 half = (max - min) * 0.5f;
            // Finds where a ray from the centre leaves the rectangle; angle 0 points straight
            // down. The nearer side wins, and a side parallel to the ray is put out of reach: with
            // half size (50, 20) at a quarter turn, tx = 50 beats 1e9.
            auto edge = [&](float angle) {
                Vector2 d(std::sin(angle), -std::cos(angle));
                float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e9f;
                float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e9f;
                return centre + d * std::min(tx, ty);
            };
            // A full turn would take 120 steps of 3 degrees; a quarter fill takes 30 of the same
            // size. Tiny fills still get two.
            const int steps = std::max(2, static_cast<int>(std::ceil(fill * 120)));
            float sweep = fill * 2.0f * Mathf::PI * (img->fillClockwise ? -1.0f : 1.0f);
            // Clockwise on screen runs toward −x from the bottom.
            Vector2 prev = edge(0);
            for (int i = 1; i <= steps; ++i) {
                Vector2 next = edge(sweep * static_cast<float>(i) / steps);
                const Vector2 c[3] = {Apply(f.toScreen, centre), Apply(f.toScreen, prev),
                                      Apply(f.toScreen, next)};
                const Vector2 uv[3] = {uvAt(centre), uvAt(prev), uvAt(next)};
                overlay.PictureTriangle(c, uv, img->color, texture);
                prev = next;
            }
            return;
        }
    }
    Vector2 corners[4];
    Corners(f.toScreen, min, max, corners);
    // uv of the bottom-left and top-right corners; top-left is (0, 0).
    const Vector2 a = uvAt(min), b = uvAt(max);
    // For a sprite filled horizontally to one half, a is (0, 1) and b is (0.5, 0), so the quad
    // gets (0, 0) for its top-left and (0.5, 1) for its bottom-right.
    overlay.PictureQuad(corners, img->color, texture, {a.x, b.y}, {b.x, a.y});
}

void UiRenderer::DrawSlider(Slider& s, const Frame2D& f, ScreenOverlay& overlay) {
    Vector2 corners[4];
    float t = s.normalizedValue();
    float midY = (f.min.y + f.max.y) * 0.5f;
    // The bar takes half of the rectangle's height but is never thinner than 4 units. For a height
    // of 40, half is 10, the bar 20 high, and the knob 18 wide and 36 high.
    float half = std::max(2.0f, (f.max.y - f.min.y) * 0.25f);
    Corners(f.toScreen, {f.min.x, midY - half}, {f.max.x, midY + half}, corners);
    overlay.Quad(corners, {0.15f, 0.15f, 0.15f, 0.85f});
    float x = f.min.x + (f.max.x - f.min.x) * t;
    if (t > 0) {
        Corners(f.toScreen, {f.min.x, midY - half}, {x, midY + half}, corners);
        overlay.Quad(corners, {0.95f, 0.75f, 0.2f, 1});
    }
    float knob = half * 1.8f;
    Corners(f.toScreen, {x - knob * 0.5f, midY - knob}, {x + knob * 0.5f, midY + knob}, corners);
    overlay.Quad(corners, s.interactable ? Color::White() : Color{0.6f, 0.6f, 0.6f, 1});
}

void UiRenderer::DrawText(GameObject& g, const Frame2D& f, ScreenOverlay& overlay,
                          TextTextureCache& text, uint64_t frame) {
    Text* t = g.GetComponent<Text>();
    if (!Shown(t) || t->text.empty() || t->color.a <= 0) return;
    // The alignment counts row by row, three to a row: value 5 is column 2 and row 1, so right and
    // middle.
    int column = static_cast<int>(t->alignment) % 3;  // left, centre, right
    int row = static_cast<int>(t->alignment) / 3;     // upper, middle, lower
    TextAlign align = column == 0   ? TextAlign::Left
                      : column == 1 ? TextAlign::Center
                                    : TextAlign::Right;
    // Text is rasterised at its size in screen pixels, not stretched afterwards: size 20 at scale
    // 1.5 asks for 30 pixels.
    int pixels = std::max(1, static_cast<int>(std::lround(t->fontSize * scale_)));
    int wrap = 0;
    if (t->horizontalOverflow == HorizontalWrapMode::Wrap) {
        // The small addition keeps a width that rounding left at 199.9999 from being floored to
        // 199 and wrapping a line too early.
        wrap = static_cast<int>(std::floor((f.max.x - f.min.x) * scale_ + 0.01f));
    }
    TextTexture tex = text.Get(t->text, pixels, align, frame, wrap);
    if (!tex.texture) return;
    // The texture is measured in pixels, but the matrix in f multiplies by the scale again, so the
    // size goes back to layout units first.
    Vector2 size(static_cast<float>(tex.width) / scale_, static_cast<float>(tex.height) / scale_);
    Vector2 at;
    at.x = column == 0   ? f.min.x
           : column == 1 ? (f.min.x + f.max.x - size.x) * 0.5f
                         : f.max.x - size.x;
    at.y = row == 0 ? f.max.y - size.y : row == 1 ? (f.min.y + f.max.y - size.y) * 0.5f : f.min.y;
    Vector2 inkMin, inkMax, corners[4];
    tex.InkRect(at, at + size, inkMin, inkMax);
    Corners(f.toScreen, inkMin, inkMax, corners);
    overlay.Quad(corners, t->color, tex.texture);
}

}  // namespace sawari
