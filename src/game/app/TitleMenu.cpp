/*
 * Builds the title screen in code and holds the game still while it is up. Install finds the pause
 * menu, builds the canvas and calls Hold(true); Play and Continue end that with Hold(false). For
 * settings and key changes the title hides its canvas and opens the pause menu, and Update watches
 * for that menu to close before it takes the screen back. open_ stays true during such a loan,
 * because the title still owns the frozen state. Hold is the switch for clock, sound, game input
 * and pause menu together.
 */
#include "game/app/TitleMenu.h"

#include <string>
#include <vector>

#include "game/app/ControlActions.h"
#include "game/app/MenuWidgets.h"
#include "game/app/PauseMenu.h"
#include "game/app/StageProgress.h"
#include "game/world/GameSettings.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sawari {

TitleMenu& TitleMenu::Install(Scene& scene) {
    GameObject& root = scene.CreateObject("TitleMenu");
    TitleMenu& title = root.AddComponent<TitleMenu>();
    // Looked up before the buttons can be used. Without a pause menu the title still works, but
    // Settings and Change keys do nothing.
    title.pause_ = scene.FindObjectOfType<PauseMenu>(true);
    title.Build();
    title.Hold(true);
    return title;
}

void TitleMenu::Build() {
    Scene& s = scene();
    GameObject& canvas = s.CreateObject("TitleCanvas", &transform());
    Canvas& layer = canvas.AddComponent<Canvas>();
    layer.sortingOrder = 900;  // over the game, under the pause menu it lends settings from
    layer.modal = true;
    canvas_ = &canvas;
    GameObject& veil = s.CreateObject("Veil", &canvas.transform());
    RectTransform& all = veil.AddComponent<RectTransform>();
    // Anchors at opposite corners with no extra size stretch the veil over the whole canvas.
    all.anchorMin = {0, 0};
    all.anchorMax = {1, 1};
    all.sizeDelta = {0, 0};
    veil.AddComponent<Image>().color = {0.02f, 0.03f, 0.06f, 0.7f};

    GameObject& main = menu::Panel(s, canvas.transform(), "Main", 620, 560);
    main_ = &main;
    Transform& m = main.transform();
    menu::Line(s, m, "सवारी  Sawari", 0, 210, 560, 44);
    menu::PushButton(s, m, "Play", "खेलें  Play", 0, 110, 420)
        .onClick.AddListener(this, &TitleMenu::Play);
    Button& cont = menu::PushButton(s, m, "Continue", "जारी रखें  Continue", 0, 44, 420);
    cont.onClick.AddListener(this, &TitleMenu::Continue);
    continue_ = &cont;
    float stage = 0;
    cont.interactable = StageProgress::Stored(stage);
    // Nothing to continue: the entry is there, greyed.
    if (!cont.interactable) {
        if (Text* t = cont.gameObject().GetComponentInChildren<Text>()) t->color = {1, 1, 1, 0.4f};
    }
    menu::PushButton(s, m, "Settings", "सेटिंग्स  Settings", 0, -22, 420)
        .onClick.AddListener(this, &TitleMenu::ShowSettings);
    menu::PushButton(s, m, "Controls", "नियंत्रण  Controls", 0, -88, 420)
        .onClick.AddListener(this, &TitleMenu::ShowControls);
    menu::PushButton(s, m, "Quit", "बाहर निकलें  Quit", 0, -154, 420)
        .onClick.AddListener(this, &TitleMenu::Quit);
    menu::Line(s, m, "कोई भी बटन शुरुआत छोड़ देता है  Any key skips the opening", 0, -230, 580, 16);

    GameObject& controls = menu::Panel(s, canvas.transform(), "Controls", 920, 640);
    controls_ = &controls;
    Transform& c = controls.transform();
    // One page per vehicle, made from the keys bound when it is shown.
    static constexpr const char* kPages[kControlPages] = {"पैदल  On foot", "मोटरसाइकिल  Motorcycle",
                                                          "कार  Car", "नाव  Boat"};
    // Four tabs, 230 apart, are centred at -345, -115, 115 and 345. Each is 222 wide, which leaves
    // a gap of 8.
    for (int i = 0; i < kControlPages; ++i) {
        Button& page = menu::PushButton(s, c, kPages[i], kPages[i], -345 + i * 230.0f, 280, 222);
        page.onClick.AddListener([this, i] { ShowPage(i); });
        if (Text* t = page.gameObject().GetComponentInChildren<Text>()) t->fontSize = 18;
    }
    float y = 225;
    // The rows are made once and refilled by ShowPage. They run from 225 down to 225 - 22 * 21 =
    // -237, just above the buttons at -280.
    for (int i = 0; i < 23; ++i) {
        Text& line = menu::Line(s, c, "", 0, y, 860, 15);
        line.alignment = TextAnchor::MiddleLeft;
        helpLines_.emplace_back(&line);
        y -= 21;
    }
    menu::PushButton(s, c, "Change keys", "कुंजियाँ बदलें  Change keys", -170, -280, 320)
        .onClick.AddListener(this, &TitleMenu::ShowRebinding);
    menu::PushButton(s, c, "Back", "वापस  Back", 170, -280, 300)
        .onClick.AddListener(this, &TitleMenu::ShowMain);
    controls.SetActive(false);
}

// Sets the same things both ways, so calling it twice with one value does no harm. The pause menu
// is switched opposite to the title, so that the two are not both active.
void TitleMenu::Hold(bool on) {
    open_ = on;
    Scene& s = scene();
    s.clock().timeScale = on ? 0.0f : 1.0f;
    s.System<AudioSystem>().paused = on;
    s.System<InputSystem>().channel().GateGame(on);
    if (PauseMenu* p = pause_.get()) p->SetEnabled(!on);
    if (GameObject* c = canvas_.get()) c->SetActive(on);
}

void TitleMenu::Update() {
    // Back from the settings the pause menu showed: the title again.
    PauseMenu* p = pause_.get();
    // Its Back (or Escape) leads to its own main page; from the title it leads home.
    if (lentToSettings_ && p && p->paused() && !p->settingsShown() && !p->displayShown() &&
        !p->controlsShown()) {
        p->Resume();
    }
    // Tested after the Resume above, so the title can return in the same update. A pause menu that
    // was destroyed also ends the loan.
    if (lentToSettings_ && (!p || !p->paused())) {
        lentToSettings_ = false;
        // Applied again in full, whatever the pause menu did to clock, sound and input when it
        // closed.
        Hold(true);
        // Back on the page it was left from, showing the keys as they are now.
        if (lentControls_) ShowControls();
        lentControls_ = false;
    }
}

void TitleMenu::Play() {
    if (!open_) return;
    Hold(false);
}

void TitleMenu::Continue() {
    float stage = 0;
    // The stage is read again on the click, and nothing happens if it is no longer startable.
    if (!open_ || !StageProgress::Stored(stage)) return;
    // The world is rearranged while time still stands at 0; only then does Hold let it run.
    StageProgress::StartAt(scene(), stage);
    Hold(false);
}

void TitleMenu::ShowSettings() {
    PauseMenu* p = pause_.get();
    if (!open_ || !p) return;
    if (GameObject* c = canvas_.get()) c->SetActive(false);
    // Hold disabled this menu, so it has to be enabled before it can be paused and shown.
    p->SetEnabled(true);
    p->Pause();
    p->ShowSettings();
    lentToSettings_ = true;
}

void TitleMenu::ShowRebinding() {
    PauseMenu* p = pause_.get();
    if (!open_ || !p) return;
    if (GameObject* c = canvas_.get()) c->SetActive(false);
    p->SetEnabled(true);
    p->Pause();
    p->ShowControls();
    lentToSettings_ = true;
    // Makes Update reopen the controls panel instead of the main one. ShowControls then starts on
    // page 0 with freshly loaded bindings.
    lentControls_ = true;
}

void TitleMenu::ShowPage(int page) {
    const std::vector<std::string> lines =
        HelpPage(static_cast<ControlPage>(page), GameSettings::Load().bindings);
    for (size_t i = 0; i < helpLines_.size(); ++i) {
        // Rows past the page's end are blanked, or text from a longer page would remain. A 10-line
        // page clears rows 10 to 22.
        if (Text* t = helpLines_[i].get()) t->text = i < lines.size() ? lines[i] : "";
    }
}

void TitleMenu::ShowControls() {
    ShowPage(0);
    if (GameObject* m = main_.get()) m->SetActive(false);
    if (GameObject* c = controls_.get()) c->SetActive(true);
}

void TitleMenu::ShowMain() {
    if (GameObject* c = controls_.get()) c->SetActive(false);
    if (GameObject* m = main_.get()) m->SetActive(true);
}

void TitleMenu::Quit() {
    Application::Quit();
}

void TitleMenu::OnDestroy() {
    if (!open_) return;
    // A title removed while up must not leave the game frozen.
    scene().clock().timeScale = 1;
    // Systems are fetched with FindSystem and tested, since the scene itself may be on its way
    // out.
    if (AudioSystem* a = scene().FindSystem<AudioSystem>()) a->paused = false;
    if (InputSystem* i = scene().FindSystem<InputSystem>()) i->channel().GateGame(false);
}

}  // namespace sawari
