/*
 * Builds the menu's whole object tree once, hidden, and from then on only switches panels on and
 * off and rewrites their texts. A click or slider move changes a field of `settings_` and ends in
 * Changed, which stores the settings, puts them into effect and refreshes the texts. Pause and
 * Resume work as a pair around the clock, the sound and the game's input, with `paused_` telling
 * which half is due. Update turns keys into those calls, except while a new binding is awaited,
 * when the press goes to the binding instead.
 */
#include "game/app/PauseMenu.h"

#include <cmath>
#include <cstdio>

#include "game/app/ControlActions.h"
#include "platform/app/SceneRunner.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInput.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace sawari {

namespace {
constexpr float kButtonHeight = 52;
const Color kButtonColor{0.18f, 0.22f, 0.30f, 0.95f};
const Color kTextColor{1, 1, 1, 1};
const Color kTabShownColor{0.30f, 0.42f, 0.62f, 0.95f};

// Both anchors sit at the parent's centre, so `sizeDelta` is the size itself and x, y are offsets
// from that centre. It adds the RectTransform, so call it once per object.
RectTransform& Place(GameObject& g, float x, float y, float width, float height) {
    RectTransform& rt = g.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    rt.anchoredPosition = {x, y};
    rt.sizeDelta = {width, height};
    return rt;
}

std::string Percent(float v) {
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", static_cast<int>(std::lround(v * 100)));
    return text;
}

// Two decimals, because the sensitivity moves in steps of 0.25: 1.25 shows as "1.25x".
std::string Times(float v) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2fx", v);
    return text;
}
}  // namespace

// The order matters: Build reads `settings_` for the sliders' starting values, and the Refresh at
// its end reads `restart` to enable or grey out the restart button. Both must be set before it
// runs.
PauseMenu& PauseMenu::Install(Scene& scene, std::function<void()> restart) {
    GameObject& root = scene.CreateObject("PauseMenu");
    PauseMenu& menu = root.AddComponent<PauseMenu>();
    menu.restart = std::move(restart);
    menu.settings_ = GameSettings::Load();
    menu.Build();
    menu.settings_.Apply(scene);
    return menu;
}

PauseMenu& PauseMenu::Install(Scene& scene, SceneRunner& runner) {
    // The runner is captured by reference, so it must outlive the menu.
    return Install(scene, [&runner] { runner.RequestRestart(); });
}

// Creates the panels and keeps a Ref to whatever Refresh or the Show methods touch later. Labels
// that depend on a setting are created empty and get their text from Refresh.
void PauseMenu::Build() {
    // The canvas is a child object, so hiding it leaves the menu's own object active and Update
    // can still hear the key that opens it.
    GameObject& canvas = scene().CreateObject("PauseCanvas", &transform());
    Canvas& layer = canvas.AddComponent<Canvas>();
    layer.sortingOrder = 1000;  // over every game panel
    layer.modal = true;         // the focus stays in the menu while it is open
    // Must be set before the first Panel call, which hangs its object under `canvas_`.
    canvas_ = &canvas;
    // A dim veil over the game that also takes the clicks meant for what lies under it.
    GameObject& veil = scene().CreateObject("Veil", &canvas.transform());
    RectTransform& all = veil.AddComponent<RectTransform>();
    // Anchors at opposite corners with a zero `sizeDelta` stretch the veil over the whole canvas,
    // whatever its size.
    all.anchorMin = {0, 0};
    all.anchorMax = {1, 1};
    all.sizeDelta = {0, 0};
    veil.AddComponent<Image>().color = {0, 0, 0, 0.6f};

    GameObject& main = Panel("Main");
    main_ = &main;
    AddText(main.transform(), "रुका हुआ  Paused", 0, 190, 520, 36);
    AddButton(main.transform(), "जारी रखें  Resume", 0, 100, 420, "Resume")
        .onClick.AddListener(this, &PauseMenu::Resume);
    Button& again = AddButton(main.transform(), "शुरुआत से फिर खेलें  Restart from the opening", 0, 30,
                              560, "Restart from the opening");
    again.onClick.AddListener(this, &PauseMenu::Restart);
    // Kept because Refresh sets whether it can be pressed.
    restartButton_ = &again;
    AddButton(main.transform(), "सेटिंग्स  Settings", 0, -40, 420, "Settings")
        .onClick.AddListener(this, &PauseMenu::ShowSettings);
    AddButton(main.transform(), "नियंत्रण  Controls", 0, -110, 420, "Controls")
        .onClick.AddListener(this, &PauseMenu::ShowControls);
    AddButton(main.transform(), "बाहर निकलें  Quit", 0, -180, 420, "Quit")
        .onClick.AddListener(this, &PauseMenu::Quit);

    GameObject& panel = Panel("Settings");
    settingsPanel_ = &panel;
    Transform& p = panel.transform();
    AddText(p, "सेटिंग्स  Settings", 0, 305, 520, 30);
    // Each row's callback stores the new value in its own field and calls Changed. The rows lie 54
    // apart (250, 196, 142, 88, 34), which leaves 2 between rows 52 high.
    master_ = AddSliderRow(p, "Master volume", "मुख्य आवाज़  Master volume", 250, 0, 1, 0.1f,
                           settings_.masterVolume, [this](float v) {
                               settings_.masterVolume = v;
                               Changed();
                           });
    effects_ = AddSliderRow(p, "Effects volume", "प्रभाव आवाज़  Effects volume", 196, 0, 1, 0.1f,
                            settings_.effectsVolume, [this](float v) {
                                settings_.effectsVolume = v;
                                Changed();
                            });
    engine_ = AddSliderRow(p, "Engine volume", "इंजन की आवाज़  Engine volume", 142, 0, 1, 0.1f,
                           settings_.engineVolume, [this](float v) {
                               settings_.engineVolume = v;
                               Changed();
                           });
    ambience_ = AddSliderRow(p, "Ambience volume", "माहौल की आवाज़  Ambience volume", 88, 0, 1, 0.1f,
                             settings_.ambienceVolume, [this](float v) {
                                 settings_.ambienceVolume = v;
                                 Changed();
                             });
    mouse_ = AddSliderRow(p, "Mouse sensitivity", "माउस की गति  Mouse sensitivity", 34,
                          GameSettings::kMinSensitivity, GameSettings::kMaxSensitivity, 0.25f,
                          settings_.mouseSensitivity, [this](float v) {
                              settings_.mouseSensitivity = v;
                              Changed();
                          });
    // The button gets a fixed object name and no label, since its text changes with the setting
    // and could not serve as a name. The toggles below follow the same pattern.
    Button& invert = AddButton(p, "", 0, -22, 460, "Invert Y");
    invert.onClick.AddListener([this] {
        settings_.invertY = !settings_.invertY;
        Changed();
    });
    // The Text sits on the "Label" child that AddButton creates, hence the search among the
    // children.
    invertLabel_ = invert.gameObject().GetComponentInChildren<Text>();
    Button& full = AddButton(p, "", 0, -78, 460, "Full screen");
    full.onClick.AddListener([this] {
        settings_.fullScreen = !settings_.fullScreen;
        Changed();
    });
    fullScreenLabel_ = full.gameObject().GetComponentInChildren<Text>();
    Button& size = AddButton(p, "", 0, -134, 460, "Window size");
    size.onClick.AddListener([this] {
        settings_.NextWindowSize();
        Changed();
    });
    windowSizeLabel_ = size.gameObject().GetComponentInChildren<Text>();
    Button& touch = AddButton(p, "", 0, -190, 460, "Touch controls");
    touch.onClick.AddListener([this] {
        settings_.touchControls = !settings_.touchControls;
        Changed();
    });
    touchLabel_ = touch.gameObject().GetComponentInChildren<Text>();
    Button& fade = AddButton(p, "", 0, -246, 460, "Developer fade keys");
    fade.onClick.AddListener([this] {
        settings_.developerFadeKeys = !settings_.developerFadeKeys;
        Changed();
    });
    fadeKeysLabel_ = fade.gameObject().GetComponentInChildren<Text>();
    AddButton(p, "प्रदर्शन  Display", -150, -310, 280, "Display")
        .onClick.AddListener(this, &PauseMenu::ShowDisplay);
    AddButton(p, "वापस  Back", 150, -310, 280, "Back")
        .onClick.AddListener(this, &PauseMenu::ShowMain);

    // These two fill the remaining Refs, so they come before the Refresh that writes the first
    // texts of the display panel.
    BuildControls();
    BuildDisplay();
    Refresh();
    main.SetActive(true);
    panel.SetActive(false);
    canvas.SetActive(false);
}

// Tabs and pages are created in one loop, so index i in `controlTabs_` and in `controlPages_`
// means the same tab. ShowControlPage relies on that.
void PauseMenu::BuildControls() {
    GameObject& panel = Panel("Controls");
    controlsPanel_ = &panel;
    Transform& p = panel.transform();
    AddText(p, "नियंत्रण बदलें: बटन दबाएँ, फिर नई कुंजी  Click, then press the new key", 0, 320, 740, 18);
    // A tab per way of getting about, and one for the pad's sticks and triggers.
    static constexpr const char* kSticksTab = "पैड स्टिक  Pad sticks";
    // The loop runs one past the last ControlPage on purpose: index `kControlPages` is the sticks
    // tab, which has no ControlPage value and must not be cast to one.
    for (int tab = 0; tab <= kControlPages; ++tab) {
        const bool sticks = tab == kControlPages;
        const char* title = sticks ? kSticksTab : ControlPageTitle(static_cast<ControlPage>(tab));
        const char* mode = sticks ? "Sticks" : ControlMode(static_cast<ControlPage>(tab));
        // Tabs are 150 apart and 144 wide, leaving a gap of 6: tab 0 is centred at -300, tab 1 at
        // -150.
        Button& b = AddButton(p, title, -300 + tab * 150.0f, 272, 144, std::string("Tab ") + mode);
        b.gameObject().GetComponent<RectTransform>()->sizeDelta.y = 40;
        b.gameObject().GetComponentInChildren<Text>()->fontSize = 13;
        b.onClick.AddListener([this, tab] { ShowControlPage(tab); });
        controlTabs_.emplace_back(b.gameObject().GetComponent<Image>());
        GameObject& page = scene().CreateObject(mode, &p);
        Place(page, 0, 0, 760, 700);
        controlPages_.emplace_back(&page);
        if (!sticks) BuildBindingLines(page.transform(), static_cast<ControlPage>(tab));
    }
    // The sticks page was added last, so it is the one at the back.
    Transform& sticks = controlPages_.back()->transform();
    auto toggle = [&](const char* name, float y, void (PauseMenu::*flip)()) -> Ref<Text> {
        Button& b = AddButton(sticks, "", 0, y, 660, name);
        b.onClick.AddListener(this, flip);
        return b.gameObject().GetComponentInChildren<Text>();
    };
    swapSticksLabel_ = toggle("Swap sticks", 180, &PauseMenu::SwapSticks);
    swapTriggersLabel_ = toggle("Swap triggers", 110, &PauseMenu::SwapTriggers);
    invertPadLookLabel_ = toggle("Invert look", 40, &PauseMenu::InvertPadLook);
    AddButton(p, "सब पहले जैसा  Reset all", -150, -320, 280, "Reset controls")
        .onClick.AddListener(this, &PauseMenu::ResetBindings);
    AddButton(p, "वापस  Back", 150, -320, 280, "Back")
        .onClick.AddListener(this, &PauseMenu::ShowMain);
    // Hides every page but the first and colours the tabs. It also calls Refresh before the
    // display panel exists, which works because Refresh tests each Ref.
    ShowControlPage(0);
    panel.SetActive(false);
}

// Lays the page's actions out in two columns, filling the left one first, and records a
// BindingLabel for each so that Refresh can write its text.
void PauseMenu::BuildBindingLines(Transform& page, ControlPage on) {
    const std::vector<int> actions = PageActions(on);
    // Rounds up so the left column takes the odd one: 7 actions give 4 per column, indexes 0 to 3
    // on the left and 4 to 6 on the right. With no actions this is 0, but the loop that divides by
    // it does not run.
    const int perColumn = static_cast<int>((actions.size() + 1) / 2);
    for (size_t i = 0; i < actions.size(); ++i) {
        const int column = static_cast<int>(i) / perColumn, row = static_cast<int>(i) % perColumn;
        // `actions[i]` is an index into ControlActions(), not a position on this page. The whole
        // menu passes actions around as that index.
        const ControlAction& a = ControlActions()[static_cast<size_t>(actions[i])];
        // The prefix keeps a key action and a pad action of the same name apart as objects.
        std::string name = std::string(a.pad ? "Pad " : "Key ") + a.name;
        // Rows are 36 apart from 222 downwards, so row 3 lies at 222 - 108 = 114. The height of 32
        // set below leaves 4 between them.
        Button& b = AddButton(page, "", column == 0 ? -187 : 187, 222 - row * 36.0f, 366, name);
        b.gameObject().GetComponent<RectTransform>()->sizeDelta.y = 32;
        const int action = actions[i];
        b.onClick.AddListener([this, on, action] { AwaitBinding(on, action); });
        Text* t = b.gameObject().GetComponentInChildren<Text>();
        t->fontSize = 14;
        bindingLabels_.push_back({on, action, t});
    }
}

// Changing the tab also gives up a binding being waited for, so a later press cannot land on a
// line that is no longer in view.
void PauseMenu::ShowControlPage(int tab) {
    awaiting_ = {};
    controlTab_ = tab;
    for (size_t i = 0; i < controlPages_.size(); ++i) {
        if (GameObject* g = controlPages_[i].get()) g->SetActive(static_cast<int>(i) == tab);
    }
    // The tab shown stands out from the others.
    for (size_t i = 0; i < controlTabs_.size(); ++i) {
        if (Image* im = controlTabs_[i].get()) {
            im->color = static_cast<int>(i) == tab ? kTabShownColor : kButtonColor;
        }
    }
    // Needed for the dropped wait too: its line goes back from the prompt to the bound name.
    Refresh();
}

// `controlTab_` keeps its value while the controls panel is closed, so the panel itself has to be
// checked as well.
bool PauseMenu::controlPageShown(int tab) const {
    return controlsShown() && controlTab_ == tab;
}

void PauseMenu::BuildDisplay() {
    GameObject& panel = Panel("Display");
    displayPanel_ = &panel;
    Transform& p = panel.transform();
    AddText(p, "प्रदर्शन  Display", 0, 200, 520, 30);
    auto toggle = [&](const char* name, float y, std::function<void()> change) -> Ref<Text> {
        Button& b = AddButton(p, "", 0, y, 560, name);
        // `change` is copied into the listener, because the parameter is gone by the time the
        // button is clicked.
        b.onClick.AddListener([this, change] {
            change();
            Changed();
        });
        return b.gameObject().GetComponentInChildren<Text>();
    };
    vsyncLabel_ = toggle("Vsync", 120, [this] { settings_.vsync = !settings_.vsync; });
    frameCapLabel_ = toggle("Frame cap", 50, [this] { settings_.NextFrameCap(); });
    renderScaleLabel_ = toggle("Render scale", -20, [this] { settings_.NextRenderScale(); });
    AddButton(p, "वापस  Back", 0, -120, 420, "Back")
        .onClick.AddListener(this, &PauseMenu::ShowSettings);
    panel.SetActive(false);
}

// Opened from the settings panel, so that is the one panel to hide. The Back button here returns
// to the settings, not to the main panel.
void PauseMenu::ShowDisplay() {
    if (GameObject* s = settingsPanel_.get()) s->SetActive(false);
    if (GameObject* d = displayPanel_.get()) d->SetActive(true);
}

// Resume hides the canvas but leaves the panel's own active flag as it was, so the flag counts
// only while `paused_` is true.
bool PauseMenu::displayShown() const {
    GameObject* p = displayPanel_.get();
    return paused_ && p && p->activeSelf();
}

// Starts the wait. Update then calls TakeBinding each frame until a press arrives, and Refresh
// shows the prompt on the line concerned.
void PauseMenu::AwaitBinding(ControlPage page, int action) {
    awaiting_ = {page, action};
    // Whatever was pressed before the click is not the choice.
    if (auto* sdl =
            dynamic_cast<SdlInput*>(scene().System<InputSystem>().channel().backend.get())) {
        sdl->TakePressedKey();
        sdl->TakePressedPadButton();
    }
    Refresh();
}

// An empty name means nothing has been pressed yet, and the wait simply goes on to the next frame.
void PauseMenu::TakeBinding() {
    if (awaiting_.action < 0) return;
    auto* sdl = dynamic_cast<SdlInput*>(scene().System<InputSystem>().channel().backend.get());
    if (!sdl) return;
    // The action decides which device is listened to: a key press does not answer a wait for a pad
    // button, nor the other way round.
    const bool pad = ControlActions()[static_cast<size_t>(awaiting_.action)].pad;
    std::string pressed = pad ? sdl->TakePressedPadButton() : sdl->TakePressedKey();
    // Escape leaves the menu; it is not offered as a game key.
    if (pressed == "Escape") {
        awaiting_ = {};
        Refresh();
    } else if (!pressed.empty()) {
        Bind(awaiting_.page, awaiting_.action, pressed);
    }
}

// Ends in Changed, so the binding is stored and in effect on return. An index outside
// ControlActions(), or an action with no use on `page`, changes nothing and leaves a running wait
// as it is.
void PauseMenu::Bind(ControlPage page, int action, const std::string& physical) {
    const auto& actions = ControlActions();
    if (action < 0 || static_cast<size_t>(action) >= actions.size()) return;
    const ControlAction& a = actions[static_cast<size_t>(action)];
    if (!a.does[static_cast<int>(page)]) return;  // nothing of that page to move
    // The mode derived from `page` limits the binding to that way of getting about.
    if (a.pad) {
        settings_.bindings.BindPad(a.name, physical, ControlMode(page));
    } else {
        settings_.bindings.BindKey(a.name, physical, ControlMode(page));
    }
    awaiting_ = {};
    Changed();
}

void PauseMenu::ResetBindings() {
    settings_.bindings.Reset();
    awaiting_ = {};
    Changed();
}

namespace {
// Both halves of a pair swap together, so each physical stick (trigger) still does one thing.
void SwapPair(KeyBindings& b, const char* one, const char* other) {
    // Read before either half is rebound, since the first BindPad changes what `Pad(one)` returns.
    const bool swapped = b.Pad(one) == other;
    // The first call gives LeftStick -> RightStick and RightStick -> LeftStick. The next finds
    // them swapped and binds each to its own name again.
    b.BindPad(one, swapped ? one : other);
    b.BindPad(other, swapped ? other : one);
}
}  // namespace

void PauseMenu::SwapSticks() {
    SwapPair(settings_.bindings, "LeftStick", "RightStick");
    Changed();
}

void PauseMenu::SwapTriggers() {
    SwapPair(settings_.bindings, "LeftTrigger", "RightTrigger");
    Changed();
}

void PauseMenu::InvertPadLook() {
    settings_.bindings.invertPadLook = !settings_.bindings.invertPadLook;
    Changed();
}

// The tab shown last is still selected, as nothing resets `controlTab_` when the panel closes.
void PauseMenu::ShowControls() {
    if (GameObject* m = main_.get()) m->SetActive(false);
    if (GameObject* c = controlsPanel_.get()) c->SetActive(true);
}

bool PauseMenu::controlsShown() const {
    GameObject* p = controlsPanel_.get();
    return paused_ && p && p->activeSelf();
}

// The panels share one place and size, so only one of them should be active at a time. The Show
// methods see to that by hiding the others.
GameObject& PauseMenu::Panel(const char* name) {
    GameObject& g = scene().CreateObject(name, &canvas_->transform());
    Place(g, 0, 0, 760, 700);
    g.AddComponent<Image>().color = {0.07f, 0.09f, 0.13f, 0.92f};
    return g;
}

// The Image is the button's visible face and what the pointer hits. The label is a child as wide
// as the button and takes no clicks itself.
Button& PauseMenu::AddButton(Transform& parent, const std::string& label, float x, float y,
                             float width, const std::string& name) {
    GameObject& g = scene().CreateObject(name.empty() ? label : name, &parent);
    Place(g, x, y, width, kButtonHeight);
    g.AddComponent<Image>().color = kButtonColor;
    Button& b = g.AddComponent<Button>();
    Text& t = AddText(g.transform(), label, 0, 0, width, 21);
    t.raycastTarget = false;
    return b;
}

Text& PauseMenu::AddText(Transform& parent, const std::string& text, float x, float y, float width,
                         int fontSize) {
    GameObject& g = scene().CreateObject("Label", &parent);
    // The box is 16 higher than the font size: 21 gives 37, which fits inside a button 52 high.
    Place(g, x, y, width, static_cast<float>(fontSize) + 16);
    Text& t = g.AddComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = kTextColor;
    t.alignment = TextAnchor::MiddleCenter;
    t.raycastTarget = false;
    return t;
}

// Offsets are from the row's centre, left to right: title -360 to -60, minus button -52 to 0,
// track 10 to 190, plus button 200 to 252, value 260 to 350. The row itself spans -360 to 360, so
// a wider part needs its neighbours moved.
PauseMenu::Row PauseMenu::AddSliderRow(Transform& parent, const std::string& name,
                                       const std::string& label, float y, float min, float max,
                                       float step, float value,
                                       std::function<void(float)> changed) {
    GameObject& row = scene().CreateObject(name, &parent);
    Place(row, 0, y, 720, kButtonHeight);
    Text& title = AddText(row.transform(), label, -210, 0, 300, 18);
    title.alignment = TextAnchor::MiddleLeft;
    GameObject& track = scene().CreateObject("Slider", &row.transform());
    Place(track, 100, 0, 180, 20);
    track.AddComponent<Image>().color = {0.3f, 0.35f, 0.45f, 1};
    Slider& slider = track.AddComponent<Slider>();
    slider.minValue = min;
    slider.maxValue = max;
    // Sets the stored value without notifying, so that building the menu does not count as a
    // change and write the settings.
    slider.SetValueWithoutNotify(value);
    slider.onValueChanged.AddListener(std::move(changed));
    // The buttons hold a Ref and test it at each click, so a slider that has gone is passed over.
    // They move the slider itself rather than calling `changed`, which keeps its handle in step.
    Ref<Slider> s = &slider;
    AddButton(row.transform(), "-", -26, 0, 52).onClick.AddListener([s, step] {
        if (Slider* t = s.get()) t->SetValue(t->value() - step);
    });
    AddButton(row.transform(), "+", 226, 0, 52).onClick.AddListener([s, step] {
        if (Slider* t = s.get()) t->SetValue(t->value() + step);
    });
    // Starts empty: Refresh fills it from the setting, not from the slider.
    Text& shown = AddText(row.transform(), "", 305, 0, 90, 20);
    return Row{&slider, &shown};
}

// Runs on every single change, so dragging a slider saves and applies again for each new value.
void PauseMenu::Changed() {
    settings_.Save();
    settings_.Apply(scene());
    Refresh();
}

// Rewrites the texts from `settings_` alone, so it can be called at any time and as often as
// needed. Every Ref is tested because it already runs while Build is still making the panels.
// Slider handles are not moved here.
void PauseMenu::Refresh() {
    if (Text* t = master_.value.get()) t->text = Percent(settings_.masterVolume);
    if (Text* t = effects_.value.get()) t->text = Percent(settings_.effectsVolume);
    if (Text* t = engine_.value.get()) t->text = Percent(settings_.engineVolume);
    if (Text* t = ambience_.value.get()) t->text = Percent(settings_.ambienceVolume);
    if (Text* t = mouse_.value.get()) t->text = Times(settings_.mouseSensitivity);
    if (Text* t = invertLabel_.get()) {
        t->text = settings_.invertY ? "ऊपर-नीचे उलटा: चालू  Invert Y: on"
                                    : "ऊपर-नीचे उलटा: बंद  Invert Y: off";
    }
    if (Text* t = fullScreenLabel_.get()) {
        t->text = settings_.fullScreen ? "पूरी स्क्रीन: चालू  Full screen: on"
                                       : "पूरी स्क्रीन: बंद  Full screen: off";
    }
    if (Text* t = windowSizeLabel_.get()) {
        // Taken when the game next opens its window.
        t->text = "खिड़की " + settings_.WindowSizeText() + "  Window " + settings_.WindowSizeText();
    }
    if (Text* t = touchLabel_.get()) {
        t->text = settings_.touchControls ? "टच बटन: चालू  Touch controls: on"
                                          : "टच बटन: बंद  Touch controls: off";
    }
    if (Text* t = fadeKeysLabel_.get()) {
        t->text = settings_.developerFadeKeys ? "फ़ेड कुंजियाँ B/A: चालू  Fade keys B/A: on"
                                              : "फ़ेड कुंजियाँ B/A: बंद  Fade keys B/A: off";
    }
    if (Text* t = vsyncLabel_.get()) {
        t->text = settings_.vsync ? "वी-सिंक: चालू  Vsync: on" : "वी-सिंक: बंद  Vsync: off";
    }
    if (Text* t = frameCapLabel_.get()) {
        const std::string fps = std::to_string(settings_.frameCap);
        // A cap of 0 or less reads as none; 60 reads as "60 fps".
        t->text = settings_.frameCap > 0 ? "फ़्रेम सीमा: " + fps + "/से.  Frame cap: " + fps + " fps"
                                         : "फ़्रेम सीमा: नहीं  Frame cap: none";
    }
    if (Text* t = renderScaleLabel_.get()) {
        const std::string pc = Percent(settings_.renderScale);
        t->text = "चित्र का आकार: " + pc + "  Render scale: " + pc;
    }
    for (const BindingLabel& line : bindingLabels_) {
        Text* t = line.text.get();
        if (!t) continue;
        const ControlAction& a = ControlActions()[static_cast<size_t>(line.action)];
        // Page and action must both match, since a binding belongs to one page. With no wait
        // running the action is -1, which matches no line.
        const bool waiting = awaiting_.page == line.page && awaiting_.action == line.action;
        std::string bound =
            waiting ? (a.pad ? "पैड बटन दबाएँ  Press a pad button" : "कुंजी दबाएँ  Press a key")
                    : BoundName(a, settings_.bindings, line.page);
        // `does` must not be null here, as a std::string cannot be made from a null pointer. Lines
        // may therefore be built only for actions that have a text on their page.
        t->text = std::string(a.does[static_cast<int>(line.page)]) + ": " + bound;
    }
    const KeyBindings& b = settings_.bindings;
    // Looks at the left half alone, the same test SwapPair uses, because the two halves are
    // rebound together.
    if (Text* t = swapSticksLabel_.get()) {
        t->text = b.Pad("LeftStick") == "RightStick"
                      ? "स्टिक अदला-बदली: चालू  Swap sticks: on (move right, look left)"
                      : "स्टिक अदला-बदली: बंद  Swap sticks: off (move left, look right)";
    }
    if (Text* t = swapTriggersLabel_.get()) {
        t->text = b.Pad("LeftTrigger") == "RightTrigger"
                      ? "ट्रिगर अदला-बदली: चालू  Swap triggers: on"
                      : "ट्रिगर अदला-बदली: बंद  Swap triggers: off";
    }
    if (Text* t = invertPadLookLabel_.get()) {
        t->text = b.invertPadLook ? "पैड से ऊपर-नीचे उलटा: चालू  Invert pad look: on"
                                  : "पैड से ऊपर-नीचे उलटा: बंद  Invert pad look: off";
    }
    if (Button* b = restartButton_.get()) b->interactable = static_cast<bool>(restart);
}

bool PauseMenu::settingsShown() const {
    GameObject* p = settingsPanel_.get();
    return paused_ && p && p->activeSelf();
}

// Escape and Start open the menu, or step back in it; B only steps back, so in play it does not
// open the menu. A step back leads from any inner panel straight to the main one, and from there
// into the game.
void PauseMenu::Update() {
    // Returning here keeps the press that answers the wait, perhaps B or Start, from closing the
    // panel as well.
    if (paused_ && awaiting_.action >= 0) {
        TakeBinding();
        return;
    }
    bool toggle = MenuInput::GetKeyDown("Escape") || MenuInput::GetButtonDown("Start");
    bool back = paused_ && MenuInput::GetButtonDown("B");
    if (!toggle && !back) return;
    if (!paused_) {
        if (toggle) Pause();
    } else if (settingsShown() || controlsShown() || displayShown()) {
        ShowMain();
    } else {
        Resume();
    }
}

void PauseMenu::Pause() {
    // A second call would store the 0 set below as `timeScaleBefore_`, and Resume would then leave
    // the game standing still.
    if (paused_) return;
    paused_ = true;
    Clock& clock = scene().clock();
    timeScaleBefore_ = clock.timeScale;
    clock.timeScale = 0;
    scene().System<AudioSystem>().paused = true;
    // The keys that work the menu are not the game's.
    scene().System<InputSystem>().channel().GateGame(true);
    // Before Refresh, so that the texts show `settings_` as Sync leaves it.
    settings_.Sync(scene());
    Refresh();
    // The panel left open last time may still be active, so the menu is put back to its main panel
    // before it is shown.
    ShowMain();
    if (GameObject* c = canvas_.get()) c->SetActive(true);
}

// Puts back the time scale found by Pause rather than 1: a game running at 0.5 goes on at 0.5.
void PauseMenu::Resume() {
    if (!paused_) return;
    paused_ = false;
    scene().clock().timeScale = timeScaleBefore_;
    scene().System<AudioSystem>().paused = false;
    scene().System<InputSystem>().channel().GateGame(false);
    if (GameObject* c = canvas_.get()) c->SetActive(false);
}

void PauseMenu::Restart() {
    if (!restart) {
        Debug::LogWarning("PauseMenu: this run cannot restart from the opening");
        return;
    }
    // Time, sound and input are given back first, so the restart does not begin from a paused
    // state.
    Resume();
    restart();
}

// Reached both from the main panel and from Back on the display panel, so it hides either.
void PauseMenu::ShowSettings() {
    if (GameObject* d = displayPanel_.get()) d->SetActive(false);
    if (GameObject* m = main_.get()) m->SetActive(false);
    if (GameObject* s = settingsPanel_.get()) s->SetActive(true);
}

// Hides all the inner panels without asking which was open, so it works from any of them. It also
// ends a wait for a binding, which would otherwise go on swallowing the menu keys in Update.
void PauseMenu::ShowMain() {
    awaiting_ = {};
    if (GameObject* d = displayPanel_.get()) d->SetActive(false);
    if (GameObject* c = controlsPanel_.get()) c->SetActive(false);
    if (GameObject* s = settingsPanel_.get()) s->SetActive(false);
    if (GameObject* m = main_.get()) m->SetActive(true);
}

void PauseMenu::Quit() {
    Application::Quit();
}

void PauseMenu::OnDestroy() {
    // A menu removed while open must not leave the game frozen.
    if (paused_) {
        scene().clock().timeScale = timeScaleBefore_;
        // FindSystem with a test, because a system may already be gone while the scene is being
        // torn down.
        if (AudioSystem* a = scene().FindSystem<AudioSystem>()) a->paused = false;
        if (InputSystem* i = scene().FindSystem<InputSystem>()) i->channel().GateGame(false);
    }
}

}  // namespace sawari
