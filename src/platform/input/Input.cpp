/*
 * Keeps named input state, fills it once a frame from a back-end or a script, and answers the
 * static game and menu reads from it. InputChannel::BeginFrame moves the current state to the
 * previous one, polls, and then brings the state's gate in line with gateGame; press and release
 * edges compare the two frames. Game reads of keys and buttons pass the gate and a hidden flag
 * kept per name, while the menu's go to the Raw reads and skip both. Apart from the touch-screen
 * flag, the static calls work on the channel that InputSystem::Current returns.
 */
#include "platform/input/Input.h"

#include "platform/input/InputSystem.h"

namespace sawari {

void InputState::Set(Map& m, std::string_view name, bool held) {
    auto it = m.find(name);
    if (it == m.end()) {
        // A name without an entry already reads as released, so an idle one is not stored.
        if (!held) return;
        it = m.emplace(std::string(name), Held{}).first;
    }
    Held& h = it->second;
    h.now = held;
    // Only a release clears the flag here. A key pressed while gated and still down after the gate
    // opens therefore stays hidden, since a further held poll leaves the flag alone.
    if (!held) {
        h.hidden = false;
    } else if (gated_) {
        h.hidden = true;
    }
}

bool InputState::Get(const Map& m, std::string_view name, bool previous, bool raw) {
    if (m.empty()) return false;  // nothing of this kind was ever held: no name to hash
    auto it = m.find(name);
    if (it == m.end()) return false;
    const Held& h = it->second;
    // Each frame has its own flag because the release clears `hidden` at once. In that frame a
    // hidden key has before and hiddenBefore true, so the previous read is still false and the
    // game gets no release edge.
    if (previous) return h.before && (raw || !h.hiddenBefore);
    return h.now && (raw || !h.hidden);
}

void InputState::SetGated(bool gated) {
    gated_ = gated;
    // Opening leaves the hidden flags set; Set clears them name by name as each is let go.
    if (!gated) return;
    for (Map* m : {&keys_, &buttons_, &onScreen_}) {
        for (auto& [name, h] : *m) {
            // The frame's earlier state is hidden too: no release edge shows either.
            h.hidden = h.now;
            h.hiddenBefore = h.before;
        }
    }
}

void InputState::SetKey(std::string_view name, bool held) {
    Set(keys_, name, held);
}
void InputState::SetButton(std::string_view name, bool held) {
    Set(buttons_, name, held);
}
void InputState::SetOnScreenButton(std::string_view name, bool held) {
    Set(onScreen_, name, held);
}
void InputState::SetAxis(std::string_view name, float value) {
    auto it = axes_.find(name);
    if (it == axes_.end()) {
        // A -0 is kept: a replay must hand the game the very bits its recording read.
        if (value == 0.0f && !std::signbit(value)) return;
        axes_.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

bool InputState::Key(std::string_view name, bool previous) const {
    return !gated_ && Get(keys_, name, previous, false);
}
bool InputState::Button(std::string_view name, bool previous) const {
    return !gated_ && Get(buttons_, name, previous, false);
}
bool InputState::OnScreen(std::string_view name, bool previous) const {
    return !gated_ && Get(onScreen_, name, previous, false);
}
float InputState::Axis(std::string_view name) const {
    return gated_ ? 0.0f : RawAxis(name);
}

bool InputState::RawKey(std::string_view name, bool previous) const {
    return Get(keys_, name, previous, true);
}
bool InputState::RawButton(std::string_view name, bool previous) const {
    return Get(buttons_, name, previous, true);
}
bool InputState::RawOnScreen(std::string_view name, bool previous) const {
    return Get(onScreen_, name, previous, true);
}
float InputState::RawAxis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

bool InputState::AnyHeld() const {
    for (const Map* m : {&keys_, &buttons_, &onScreen_}) {
        for (const auto& [name, h] : *m) {
            if (h.now) return true;
        }
    }
    for (const auto& [name, v] : axes_) {
        // Searching backwards from position 0 can match only at the start, so this skips axes
        // whose name begins with "Mouse". The gate and the hidden flags play no part here.
        if (v != 0.0f && name.rfind("Mouse", 0) != 0) return true;
    }
    return false;
}

void InputState::AddSlide(std::string_view target, float value) {
    // One entry per slider and frame: the last position of a drag is the one that counts.
    for (Slide& s : slides_) {
        if (s.target == target) {
            s.value = value;
            return;
        }
    }
    slides_.push_back({std::string(target), value});
}

// Must run before the frame's poll. Run after it, `before` would equal `now` and no edge would
// show.
void InputState::Advance() {
    clicks_.clear();
    slides_.clear();
    for (Map* m : {&keys_, &buttons_, &onScreen_}) {
        for (auto& [name, h] : *m) {
            h.before = h.now;
            h.hiddenBefore = h.hidden;
        }
    }
}

void InputState::ReleaseAll() {
    clicks_.clear();
    slides_.clear();
    for (Map* m : {&keys_, &buttons_, &onScreen_}) {
        // The previous frame's state is kept, so with the gate open a key the game saw held still
        // gives one release edge.
        for (auto& [name, h] : *m) h.now = h.hidden = false;
    }
    for (auto& [name, v] : axes_) v = 0.0f;
}

// ---- scripted ----

ScriptedInput::Scripted& ScriptedInput::Entry(Map& m, std::string_view name) {
    auto it = m.find(name);
    if (it == m.end()) it = m.emplace(std::string(name), Scripted{}).first;
    return it->second;
}

void ScriptedInput::SetKey(std::string_view name, bool held) {
    Entry(keys_, name).held = held;
}
void ScriptedInput::SetButton(std::string_view name, bool held) {
    Entry(buttons_, name).held = held;
}
void ScriptedInput::SetOnScreenButton(std::string_view name, bool held) {
    Entry(onScreen_, name).held = held;
}
void ScriptedInput::SetAxis(std::string_view name, float value) {
    auto it = axes_.find(name);
    if (it == axes_.end()) {
        axes_.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}
// The count is set, not added to, so two taps before the next poll make one press. A tap on a key
// that SetKey holds gives no new edge, as Poll joins the two with an or.
void ScriptedInput::TapKey(std::string_view name) {
    Entry(keys_, name).taps = 1;
}
void ScriptedInput::TapButton(std::string_view name) {
    Entry(buttons_, name).taps = 1;
}
void ScriptedInput::TapOnScreenButton(std::string_view name) {
    Entry(onScreen_, name).taps = 1;
}

// The names stay in the maps, so the next Poll writes each as released or zero. Were they erased,
// the polled state would keep what the script last wrote.
void ScriptedInput::Clear() {
    for (Map* m : {&keys_, &buttons_, &onScreen_}) {
        for (auto& [name, s] : *m) s = Scripted{};
    }
    for (auto& [name, v] : axes_) v = 0.0f;
    acceleration_ = Vector3(0, -1, 0);
    mousePosition_ = Vector2(0, 0);
}

void ScriptedInput::Poll(InputState& state) {
    // A tap holds for the one frame that polls it.
    for (auto& [name, s] : keys_) {
        // With taps at 1 this poll writes held and leaves 0; the next writes released unless
        // `held` is set.
        state.SetKey(name, s.held || s.taps > 0);
        if (s.taps > 0) --s.taps;
    }
    for (auto& [name, s] : buttons_) {
        state.SetButton(name, s.held || s.taps > 0);
        if (s.taps > 0) --s.taps;
    }
    for (auto& [name, s] : onScreen_) {
        state.SetOnScreenButton(name, s.held || s.taps > 0);
        if (s.taps > 0) --s.taps;
    }
    for (auto& [name, v] : axes_) state.SetAxis(name, v);
    state.acceleration = acceleration_;
    state.mousePosition = mousePosition_;
}

// ---- facade ----

void InputChannel::BeginFrame() {
    state.Advance();
    InputBackend* b = backend ? backend.get() : scripted.get();
    b->Poll(state);
    // Opened after this frame's poll: what the poll found held stays hidden until let go.
    if (state.gated() != gateGame) state.SetGated(gateGame);
}

// Opening is only noted in gateGame. A close and an open within one frame therefore still gate the
// rest of that frame and hide what was held.
void InputChannel::GateGame(bool gated) {
    gateGame = gated;
    if (gated && !state.gated()) state.SetGated(true);
}

void InputChannel::Reset() {
    backend.reset();
    // The script is cleared, not replaced, so a reference handed out by Input::Script stays valid.
    // With the back-end gone, the next frame polls this script.
    scripted->Clear();
    state = InputState();
    gateGame = false;
    pointerCaptured = pointerManaged = false;
}

namespace {
InputChannel& G() {
    return InputSystem::Current();
}
}  // namespace

void Input::SetBackend(std::shared_ptr<InputBackend> backend) {
    G().backend = std::move(backend);
    // A fresh state drops what the old back-end held; the new one might never mention those names
    // and so never release them.
    G().state = InputState();
}

ScriptedInput& Input::Script() {
    return *G().scripted;
}

void Input::Reset() {
    G().Reset();
}

InputState& Input::state() {
    return G().state;
}
bool Input::GetKey(std::string_view n) {
    return G().state.Key(n);
}
bool Input::GetKeyDown(std::string_view n) {
    return G().state.Key(n) && !G().state.Key(n, true);
}
bool Input::GetKeyUp(std::string_view n) {
    // Both reads are false while gated, so closing the gate on a held key does not look like a
    // release.
    return !G().state.Key(n) && G().state.Key(n, true);
}
bool Input::GetButton(std::string_view n) {
    return G().state.Button(n);
}
bool Input::GetButtonDown(std::string_view n) {
    return G().state.Button(n) && !G().state.Button(n, true);
}
bool Input::GetButtonUp(std::string_view n) {
    return !G().state.Button(n) && G().state.Button(n, true);
}
float Input::GetAxis(std::string_view n) {
    return G().state.Axis(n);
}
bool Input::GetOnScreenButton(std::string_view n) {
    return G().state.OnScreen(n);
}
bool Input::GetOnScreenButtonDown(std::string_view n) {
    return G().state.OnScreen(n) && !G().state.OnScreen(n, true);
}
bool Input::GetOnScreenButtonUp(std::string_view n) {
    return !G().state.OnScreen(n) && G().state.OnScreen(n, true);
}
namespace {
bool gTouchScreen = false;
}  // namespace

bool Input::touchScreen() {
    return gTouchScreen;
}

void Input::SetTouchScreen(bool present) {
    gTouchScreen = present;
}

Vector3 Input::acceleration() {
    // A gated device lies level, as if untouched.
    return G().state.gated() ? Vector3(0, -1, 0) : G().state.acceleration;
}
Vector2 Input::mousePosition() {
    // The pointer position is not gated: game and menu read the same value.
    return G().state.mousePosition;
}

void Input::GateGame(bool gated) {
    G().GateGame(gated);
}

void Input::CapturePointer(bool captured) {
    InputChannel& c = G();
    // pointerCaptured starts out false, so without pointerManaged a first request to let the
    // pointer go would look like no change and never reach the back-end.
    if (c.pointerManaged && c.pointerCaptured == captured) return;
    c.pointerManaged = true;
    c.pointerCaptured = captured;
    if (c.backend) c.backend->CapturePointer(captured);
}

bool Input::pointerCaptured() {
    return G().pointerCaptured;
}

void Input::SetBindingMode(std::string_view mode) {
    if (InputChannel& c = G(); c.backend) c.backend->SetBindingMode(mode);
}

bool MenuInput::GetKey(std::string_view n) {
    return G().state.RawKey(n);
}
bool MenuInput::GetKeyDown(std::string_view n) {
    return G().state.RawKey(n) && !G().state.RawKey(n, true);
}
bool MenuInput::GetButton(std::string_view n) {
    return G().state.RawButton(n);
}
bool MenuInput::GetButtonDown(std::string_view n) {
    return G().state.RawButton(n) && !G().state.RawButton(n, true);
}
Vector2 MenuInput::mousePosition() {
    return G().state.mousePosition;
}

}  // namespace sawari
