/*
 * Builds the car's dial and keeps it up to date. AddCarSpeedDial puts together canvas, face and
 * scale and links them to the car; LateUpdate then reads the controller, shows or hides the face,
 * and sets texts and needle. The texts are rewritten only when their value differs from the one
 * last shown.
 */
#include "game/vehicles/CarSpeedDial.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "game/vehicles/DialFace.h"
#include "platform/core/GameObject.h"
#include "platform/packages/car/CarController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sawari {

void CarSpeedDial::LateUpdate() {
    CarController* c = car.get();
    GameObject* bg = background.get();
    if (!c || !bg) return;
    bool driven = c->canControl && c->engineRunning();
    // This component sits on the canvas, not on the background it hides, so it keeps running and
    // can show the dial again.
    if (bg->activeSelf() != driven) bg->SetActive(driven);
    if (!driven) return;
    // Sign and fraction are dropped: -12.7 shows 12, and anything below 1 counts as standing for
    // the gear.
    int kmh = static_cast<int>(std::fabs(c->speed()));
    if (Text* t = speed.get(); t && kmh != shownSpeed_) {
        shownSpeed_ = kmh;
        // Written in place: a few digits fit the string's own buffer, so nothing is allocated.
        char digits[12];
        int n = std::snprintf(digits, sizeof digits, "%d", kmh);
        t->text.assign(digits, static_cast<size_t>(std::max(n, 0)));
    }
    // Pressing on against a wall is still in drive: "N" there read as a car that would not go.
    const bool pressing = c->throttleInput > kPressing;
    // Reverse comes first. At 0 km/h a throttle of 0.02 gives N and 0.5 gives D.
    int g = c->reversing() ? -1 : (kmh == 0 && !pressing ? 0 : 1);
    if (Text* t = gear.get(); t && g != shownGear_) {
        shownGear_ = g;
        static constexpr char kLetters[] = "RND";
        // g is -1, 0 or 1, so g + 1 picks R, N or D.
        t->text.assign(1, kLetters[g + 1]);
        t->color = g < 0    ? Color{1, 0.3f, 0.3f, 1}
                   : g == 0 ? Color::White()
                            : Color{0.4f, 1, 0.5f, 1};
    }
    if (RectTransform* n = needle.get()) {
        // With the defaults, 3500 RPM gives 90 degrees. The needle may overshoot by a tenth: from
        // 7700 RPM on it stays at 200 - 220 * 1.1 = -42. A topRPM of 0 leaves it at rest.
        float t = topRPM > 0 ? c->engineRPM() / topRPM : 0;
        float angle = needleAtRest + (needleAtTop - needleAtRest) * std::fmin(t, 1.1f);
        n->transform().SetLocalRotation(Quat::Euler({0, 0, angle}));
    }
}

CarSpeedDial& AddCarSpeedDial(GameObject& carRoot) {
    Scene& scene = carRoot.scene();
    GameObject& canvas = DialCanvas(scene, carRoot.transform());
    DialFace face = BuildDialFace(scene, canvas.transform());
    face.background->SetActive(false);
    CarSpeedDial& dial = canvas.AddComponent<CarSpeedDial>();
    // Uses the same angles and top RPM as the needle, so that marks and needle agree.
    AddDialScale(scene, *face.background, dial.needleAtRest, dial.needleAtTop, dial.topRPM, 1000,
                 1000, kRpmUnit);
    dial.car = carRoot.GetComponent<CarController>();
    dial.background = face.background;
    dial.needle = face.needle;
    dial.speed = face.speed;
    dial.gear = face.gear;
    return dial;
}

}  // namespace sawari
