/*
 * Drives the full-screen fade from two keys in Update, or from a caller through A1, and keeps no
 * state of its own.
 */
#include "mission/NewCamFader.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/packages/fade/ScreenFade.h"

namespace sawari {

void NewCamFader::Update() {
    if (Input::GetKeyDown("A")) {
        // The colour is set first, so the fade-in starts from opaque black.
        ScreenFade::SetFadeColor(Color(0, 0, 0, 1));
        ScreenFade::FadeIn(1);
        Debug::Log("shashasidhisdj");
    }
    if (Input::GetKeyDown("B")) ScreenFade::FadeOut(1);
}

void NewCamFader::A1() {
    ScreenFade::FadeOut(2);
}

void NewCamFader::RegisterFields(ComponentRegistry& r) {
    r.Register<NewCamFader>("NewCamFader");
}

}  // namespace sawari
