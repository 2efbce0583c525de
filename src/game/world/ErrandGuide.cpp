/*
 * Goes each frame from the mission stage to the markers: Choose picks the row, ShowStep writes its
 * line, PointOf finds the ground point, and ScreenPlace and TurnSide turn its projection into a
 * marker place and a turn sign. Rows are gathered once, in Start, so children added later are not
 * seen. The step and shown members remember what was last written, so the texts change only when
 * their content does.
 */
#include "game/world/ErrandGuide.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include "platform/core/ComponentRegistry.h"

#include "game/world/ErrandDestination.h"
#include "mission/MissionMangerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sawari {

void ErrandGuide::Start() {
    rows_.clear();
    for (int i = 0; i < transform().childCount(); ++i) {
        // Child order is kept because it is the priority order in Choose; children without the
        // component are skipped.
        if (auto* row = transform().GetChild(i)->gameObject().GetComponent<ErrandDestination>())
            rows_.emplace_back(row);
    }
    Show(false);
    // No row and a tally of -1 is the state ShowStep computes for null, so it matches the text and
    // bar cleared below.
    stepRow_ = nullptr;
    stepTally_ = -1;
    if (stepText) stepText->text.clear();
    if (stepBar) stepBar->SetActive(false);
}

Vector3 ErrandGuide::PointOf(const Transform& volume) {
    if (const auto* box = volume.gameObject().GetComponent<BoxCollider>()) {
        Vector3 c = box->center();
        // The bottom centre of the box, taken in local space so the volume's rotation and scale
        // apply: centre height 1 and size 2 give local height 0.
        return volume.TransformPoint({c.x, c.y - box->size().y * 0.5f, c.z});
    }
    return volume.position();
}

void ErrandGuide::Choose(float stage) {
    if (stage != stage_) {
        // Visits count per stage: without this, a volume crossed in an earlier stage would satisfy
        // a row at once if that stage came back.
        for (const Ref<ErrandDestination>& r : rows_) {
            if (r) r->Forget();
        }
        stage_ = stage;
    }
    current_.reset();
    // The middle of the body, not the feet, which stand on the volume's floor.
    const Vector3 at = player ? player->position() + Vector3(0, 0.9f, 0) : Vector3(0);
    for (const Ref<ErrandDestination>& r : rows_) {
        if (!r || r->stage != stage) continue;
        // Each row of the stage is told, even after one is chosen, so a later row does not miss a
        // visit. Notice comes before Holds so that a visit counts in the same frame.
        if (player) r->Notice(at);
        if (!current_ && r->Holds()) current_ = r;
    }
}

void ErrandGuide::Show(bool on) {
    if (mapMarker && mapMarker->activeSelf() != on) mapMarker->SetActive(on);
    // Writes the active state just where it differs, as this runs each frame.
    if (screenMarker && screenMarker->gameObject().activeSelf() != on)
        screenMarker->gameObject().SetActive(on);
}

void ErrandGuide::ShowStep(const ErrandDestination* row) {
    Text* line = stepText.get();
    if (!line) return;
    // -1 cannot be a real count, so no row differs from a row with an empty tally.
    const int tally = row ? row->TallyShown() : -1;
    if (row == stepRow_ && tally == stepTally_) return;
    // Written only when the row or its count changes: the text keeps its buffer between frames.
    line->text = row ? row->StepLine() : std::string();
    // True when the bar disagrees with the text: active with nothing to say, or hidden with a line
    // to show.
    if (GameObject* bar = stepBar.get(); bar && bar->activeSelf() == line->text.empty())
        bar->SetActive(!line->text.empty());
    stepRow_ = row;
    stepTally_ = tally;
}

Vector2 ErrandGuide::ScreenPlace(const Vector3& s, float width, float height) const {
    // At 1280 by 720 with the default margins the box runs from 215 to 990 across and 130 to 560
    // up, its middle at 602.5, 345.
    const float left = marginLeft, right = width - marginRight;
    const float bottom = marginBottom, top = height - marginTop;
    const Vector2 middle((left + right) * 0.5f, (bottom + top) * 0.5f);
    Vector2 p(s.x, s.y);
    if (s.z < 0) {
        // Behind: the projection comes out mirrored. The marker waits at the side the place
        // lies on, level with the middle, clear of the vehicle in the lower middle.
        float side = middle.x - (p.x - middle.x);
        return {side >= middle.x ? right : left, middle.y};
    }
    if (p.x >= left && p.x <= right && p.y >= bottom && p.y <= top) return p;
    // Outside: along the line from the middle, to where it leaves the allowed box.
    Vector2 d = p - middle;
    // Finds the largest share of d that stays inside the box; the nearest edge wins. For the point
    // 1377.5, 445 in the box above, d is 775, 100; the right edge allows 0.5 and the top 2.15, so
    // the marker lands at 990, 395.
    float t = 1;
    if (d.x > 0) t = std::min(t, (right - middle.x) / d.x);
    if (d.x < 0) t = std::min(t, (left - middle.x) / d.x);
    if (d.y > 0) t = std::min(t, (top - middle.y) / d.y);
    if (d.y < 0) t = std::min(t, (bottom - middle.y) / d.y);
    return middle + d * t;
}

int ErrandGuide::TurnSide(const Vector3& s, float width, float /*height*/) const {
    const float left = marginLeft, right = width - marginRight;
    const float middle = (left + right) * 0.5f;
    // Must agree with the side ScreenPlace picks: a point exactly on the middle goes right in
    // both.
    if (s.z < 0) return s.x > middle ? -1 : 1;  // mirrored behind the camera
    if (s.x < left) return -1;
    if (s.x > right) return 1;
    return 0;
}

void ErrandGuide::LateUpdate() {
    MissionMangerScript* manager = MissionMangerScript::instance.get();
    if (!manager) {
        Show(false);
        ShowStep(nullptr);
        return;
    }
    Choose(manager->CurrMissionIndex);
    const ErrandDestination* row = current_.get();
    ShowStep(row);
    // The step line is already written, so a row without a target still tells the player what to
    // do.
    if (!row || !row->target) {
        Show(false);
        return;
    }
    Show(true);
    const Vector3 point = PointOf(*row->target);
    // Moved before the camera check, so the map stays right even when there is no camera or screen
    // marker.
    if (mapMarker) mapMarker->transform().SetPosition(point);
    Camera* camera = Camera::Active(scene());
    if (!screenMarker || !camera) return;
    // Stand-by size for a scene that draws to no surface.
    float width = 1280, height = 720;
    if (RenderSurface* s = scene().System<RenderSystem>().surface()) {
        width = static_cast<float>(s->width());
        height = static_cast<float>(s->height());
    }
    Vector3 onScreen = camera->WorldToScreenPoint(
        point + Vector3(0, markerHeight, 0), static_cast<int>(width), static_cast<int>(height));
    Vector2 place = ScreenPlace(onScreen, width, height);
    screenMarker->anchoredPosition = {place.x, place.y};
    if (Text* turn = turnText.get()) {
        const int side = TurnSide(onScreen, width, height);
        // shownSide_ starts at 2, which TurnSide never returns, so the first pass always writes.
        if (side != shownSide_) {
            turn->text = side < 0 ? "«" : side > 0 ? "»" : "";
            if (auto* rt = turn->gameObject().GetComponent<RectTransform>()) {
                rt->anchoredPosition = {static_cast<float>(side) * turnOffset, 0};
            }
            shownSide_ = side;
        }
    }
    if (distanceText && player) {
        Vector3 d = point - player->position();
        // Distance along the ground: height does not count, so 3 m one way and 4 m the other read
        // 5 m on any slope.
        d.y = 0;
        int metres = static_cast<int>(std::lround(Vec3::Magnitude(d)));
        if (metres != shownMetres_) {
            // Written only when it changes: the text keeps its buffer between frames.
            char line[24];
            std::snprintf(line, sizeof line, "%d m", metres);
            distanceText->text = line;
            shownMetres_ = metres;
        }
    }
}

void ErrandGuide::RegisterFields(ComponentRegistry& r) {
    r.Register<ErrandGuide>("ErrandGuide")
        .Reference("player", &ErrandGuide::player, "Transform")
        .Reference("mapMarker", &ErrandGuide::mapMarker, "GameObject")
        .Reference("screenMarker", &ErrandGuide::screenMarker, "RectTransform")
        .Reference("distanceText", &ErrandGuide::distanceText, "Text")
        .Reference("turnText", &ErrandGuide::turnText, "Text")
        .Reference("stepText", &ErrandGuide::stepText, "Text")
        .Reference("stepBar", &ErrandGuide::stepBar, "GameObject")
        .Field("turnOffset", &ErrandGuide::turnOffset, "px")
        .Field("markerHeight", &ErrandGuide::markerHeight, "m")
        .Field("marginLeft", &ErrandGuide::marginLeft, "px")
        .Field("marginRight", &ErrandGuide::marginRight, "px")
        .Field("marginBottom", &ErrandGuide::marginBottom, "px")
        .Field("marginTop", &ErrandGuide::marginTop, "px");
}

}  // namespace sawari
