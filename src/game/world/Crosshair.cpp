/*
 * Builds a small crosshair from UI objects in Start and then matches its visibility to the
 * shooter's aiming state in LateUpdate. References set beforehand are kept, so Start looks up or
 * builds just what is missing.
 */
#include "game/world/Crosshair.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "riding/character/qvShooterMeleeInput.h"

namespace sawari {

namespace {
void Bar(Scene& scene, Transform& parent, Vector2 at, Vector2 size) {
    GameObject& g = scene.CreateObject("Bar", &parent);
    RectTransform& rt = g.AddComponent<RectTransform>();
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    Image& i = g.AddComponent<Image>();
    i.color = {1, 1, 1, 0.85f};
    // The bars are decoration and must not catch pointer hits meant for the UI beneath.
    i.raycastTarget = false;
}
}  // namespace

void Crosshair::Start() {
    if (!shooter) shooter = scene().FindObjectOfType<qvShooterMeleeInput>(true);
    if (!mark) {
        Scene& s = scene();
        GameObject& m = s.CreateObject("Crosshair", &transform());
        m.AddComponent<RectTransform>().sizeDelta = {40, 40};
        // Four short bars round an open centre, so the target stays visible.
        Bar(s, m.transform(), {0, 12}, {3, 12});
        Bar(s, m.transform(), {0, -12}, {3, 12});
        Bar(s, m.transform(), {12, 0}, {12, 3});
        Bar(s, m.transform(), {-12, 0}, {12, 3});
        // Hidden until LateUpdate first sees the player aiming.
        m.SetActive(false);
        mark = &m;
    }
}

void Crosshair::LateUpdate() {
    GameObject* m = mark.get();
    if (!m) return;
    qvShooterMeleeInput* s = shooter.get();
    // A missing or disabled shooter counts as not aiming, so the mark cannot stay on after it
    // goes.
    bool aiming = s && s->isActiveAndEnabled() && s->IsAiming();
    if (m->activeSelf() != aiming) m->SetActive(aiming);
}

}  // namespace sawari
