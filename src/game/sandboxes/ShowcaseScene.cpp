/*
 * Loads a scene from its file, then adds the parts that are computed: an icon's pixels, the
 * rider's hand and foot goals, and a button that recolours the player. Each part is looked up by
 * name or type and skipped when it is not found, so a failed load is logged and does not stop the
 * build.
 */
#include "game/sandboxes/ShowcaseScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "game/content/GameContent.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/HumanoidFigure.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace sawari {

namespace {

// A map pin drawn from pixels (white, to be tinted): a ring with a hole, pointing down.
std::shared_ptr<Sprite> MarkerIcon() {
    constexpr int kSize = 48;
    // All four channels start at 255, so the loop has to write the alpha alone and the colour
    // stays white.
    std::vector<uint8_t> px(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Samples the pixel's centre: u runs from about -0.5 to 0.5 across, and v from 0 to 1
            // downwards.
            const float u = (static_cast<float>(x) + 0.5f) / kSize - 0.5f;
            const float v = (static_cast<float>(y) + 0.5f) / kSize;  // 0 at the top
            const float d = std::hypot(u, v - 0.38f);
            // Inside the head (less its hole) or the tip's triangle below it.
            float inside = std::clamp((0.34f - d) * kSize, 0.0f, 1.0f) *
                           std::clamp((d - 0.13f) * kSize, 0.0f, 1.0f);
            if (v > 0.38f && v < 0.97f) {
                // The tip narrows in a straight line, from a half width of 0.3 at v = 0.38 to 0 at
                // v = 0.97; 0.59 is the distance between the two.
                const float halfWidth = 0.3f * (0.97f - v) / 0.59f;
                inside =
                    std::max(inside, std::clamp((halfWidth - std::fabs(u)) * kSize, 0.0f, 1.0f) *
                                         std::clamp((d - 0.13f) * kSize, 0.0f, 1.0f));
            }
            // Scaling by `kSize` makes each edge fade over one pixel. At d = 0.33 the head gives
            // 0.01 * 48 = 0.48, an alpha of 122.
            px[(static_cast<size_t>(y) * kSize + x) * 4 + 3] =
                static_cast<uint8_t>(std::lround(inside * 255));
        }
    }
    return Sprite::FromPixels(kSize, kSize, std::move(px));
}

}  // namespace

void BuildShowcaseScene(Scene& scene) {
    Scene::BuildScope build(scene);
    GameContent content;
    SceneLoadResult loaded = content.loader.Load(scene, kShowcaseSceneFile);
    if (!loaded.ok()) Debug::LogError("Showcase: ", loaded.Report());

    // What is made in code: the pin's pixels, the rider's grips and pegs, the button's palette.
    if (GameObject* panel = scene.Find("Message panel")) {
        Transform* icon = panel->transform().Find("Marker icon");
        if (Image* image = icon ? icon->gameObject().GetComponent<Image>() : nullptr) {
            image->sprite = MarkerIcon();
        }
    }
    GameObject* bike = scene.Find("Motorcycle");
    Transform* rider = bike ? bike->transform().Find("Rider") : nullptr;
    if (Animator* ik = rider ? rider->gameObject().GetComponent<Animator>() : nullptr) {
        const struct {
            AvatarIKGoal goal;
            Vector3 local;
        } goals[] = {{AvatarIKGoal::LeftHand, {-0.32f, 1.1f, 0.48f}},
                     {AvatarIKGoal::RightHand, {0.32f, 1.1f, 0.48f}},
                     {AvatarIKGoal::LeftFoot, {-0.22f, 0.35f, -0.05f}},
                     {AvatarIKGoal::RightFoot, {0.22f, 0.35f, -0.05f}}};
        for (const auto& g : goals) {
            // The goals are turned from the bike's frame into world positions once, so they fit
            // the pose it has at this moment.
            ik->SetIKPosition(g.goal, bike->transform().TransformPoint(g.local));
            ik->SetIKPositionWeight(g.goal, 1);
        }
    }
    GameObject* player = scene.Find("Player");
    Button* button = scene.FindObjectOfType<Button>(true);
    if (!player || !button) return;
    struct Recolour {
        Ref<Renderer> target;
        int next = 0;
    };
    // Shared with the listener, which outlives this function; the palette is static for the same
    // reason.
    auto recolour = std::make_shared<Recolour>();
    recolour->target = player->GetComponent<HumanoidFigure>();
    static const Color palette[] = {{0.2f, 0.6f, 0.9f, 1},
                                    {0.95f, 0.8f, 0.2f, 1},
                                    {0.6f, 0.3f, 0.8f, 1},
                                    {0.9f, 0.2f, 0.2f, 1}};
    button->onClick.AddListener([recolour] {
        if (Renderer* r = recolour->target.get()) {
            // The first click takes colour 0 and the fifth wraps round to it again. The target is
            // looked up at each click, so a null one is passed over.
            r->material.color = palette[recolour->next++ % 4];
        }
    });
}

}  // namespace sawari
