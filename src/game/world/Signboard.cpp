/*
 * Paints a two-line sign into a pixel buffer on the CPU and shows it on a flat quad. Start adds
 * the quad and picks when the picture is made: at once in a scene that renders, otherwise through
 * a deferred sprite that holds its own copy of the inputs. Both ways run Look::Paint, so the
 * picture is the same. Start reads the fields once, and later edits to them do not repaint the
 * board.
 */
#include "game/world/Signboard.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/text/FontSet.h"
#include "platform/render/text/TextLayout.h"
#include "platform/ui/Sprite.h"

namespace sawari {

namespace {
// Clamping first keeps out-of-range colours from wrapping; the added half rounds, so 0.5 becomes
// 128.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A quad of `size` in the object's xy plane, its front toward -z, uv (0, 0) at the top left
// as seen from the front.
std::shared_ptr<Mesh> Board(const Vector2& size) {
    const float x = size.x * 0.5f, y = size.y * 0.5f;
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::vector<Vector3>{{-x, y, 0}, {x, y, 0}, {x, -y, 0}, {-x, -y, 0}});
    mesh->SetNormals(std::vector<Vector3>(4, Vector3(0, 0, -1)));
    mesh->SetUV(std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}
}  // namespace

std::shared_ptr<Sprite> Signboard::Paint() const {
    return Look{hindi, english, size, boardColor, textColor, pixelsPerMetre}.Paint();
}

std::shared_ptr<Sprite> Signboard::Look::Paint() const {
    // The default 4 by 1 m at 96 px/m gives 384 by 96. The clamps bound the buffer and can change
    // the picture's proportions, which the quad then stretches to its own.
    const int w = std::clamp(static_cast<int>(std::lround(size.x * pixelsPerMetre)), 8, 2048);
    const int h = std::clamp(static_cast<int>(std::lround(size.y * pixelsPerMetre)), 8, 1024);
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    // A board 96 px high gets a 4 px frame, and small ones still get 2.
    const int frame = std::max(2, h / 24);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool edge = x < frame || y < frame || x >= w - frame || y >= h - frame;
            const Color c = edge ? textColor : boardColor;
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = 255;
        }
    }
    FontSet fonts;
    if (fonts.ok()) {
        // The Hindi line a little larger, as the signs in town are painted.
        const int big = std::max(8, static_cast<int>(h * 0.38f));
        const int small = std::max(8, static_cast<int>(h * 0.28f));
        TextImage lines[2] = {LayoutText(fonts, hindi, big, TextAlign::Center),
                              LayoutText(fonts, english, small, TextAlign::Center)};
        int total = 0;
        for (const TextImage& t : lines) total += t.height;
        // Centres both lines as one block; text taller than the board starts at the top edge and
        // is cut by the frame test below.
        int top = std::max(0, (h - total) / 2);
        for (const TextImage& t : lines) {
            // Negative when a line is wider than the board; the frame test then trims both ends
            // evenly.
            const int left = (w - t.width) / 2;
            for (int y = 0; y < t.height; ++y) {
                for (int x = 0; x < t.width; ++x) {
                    const int px0 = left + x, py0 = top + y;
                    if (px0 < frame || py0 < frame || px0 >= w - frame || py0 >= h - frame)
                        continue;
                    // Coverage serves as alpha, so the letters' soft edges mix with the board
                    // colour already in the buffer.
                    const float a = t.coverage[static_cast<size_t>(y) * t.width + x] / 255.0f;
                    if (a <= 0) continue;
                    uint8_t* p = &px[(static_cast<size_t>(py0) * w + px0) * 4];
                    p[0] = Byte(p[0] / 255.0f * (1 - a) + textColor.r * a);
                    p[1] = Byte(p[1] / 255.0f * (1 - a) + textColor.g * a);
                    p[2] = Byte(p[2] / 255.0f * (1 - a) + textColor.b * a);
                }
            }
            top += t.height;
        }
    }
    return Sprite::FromPixels(w, h, std::move(px));
}

void Signboard::Start() {
    gameObject().AddComponent<MeshFilter>(Board(size));
    MeshRenderer& r = gameObject().AddComponent<MeshRenderer>();
    r.castShadows = false;
    // A run that draws nothing (headless) paints the board when it is first drawn, if ever:
    // laying out the text is most of a sign's cost. A drawn run paints it now, so no board
    // coming into view makes a frame late.
    if (scene().rendering) {
        r.material.texture = Paint();
        return;
    }
    // Has to match the size worked out in Look::Paint, because the sprite is declared with it
    // before the pixels exist.
    const int w = std::clamp(static_cast<int>(std::lround(size.x * pixelsPerMetre)), 8, 2048);
    const int h = std::clamp(static_cast<int>(std::lround(size.y * pixelsPerMetre)), 8, 1024);
    // The lambda owns its Look by value, so painting later does not touch this component, which
    // may be gone by then.
    r.material.texture = Sprite::Deferred(
        w, h, [look = Look{hindi, english, size, boardColor, textColor, pixelsPerMetre}] {
            return look.Paint()->pixels();
        });
}

void Signboard::RegisterFields(ComponentRegistry& r) {
    r.Register<Signboard>("Signboard")
        .Field("hindi", &Signboard::hindi)
        .Field("english", &Signboard::english)
        .Field("size", &Signboard::size, "m")
        .Field("boardColor", &Signboard::boardColor)
        .Field("textColor", &Signboard::textColor)
        .Field("pixelsPerMetre", &Signboard::pixelsPerMetre, "px/m");
}

}  // namespace sawari
