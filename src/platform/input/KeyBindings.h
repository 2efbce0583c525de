#pragma once
// Which physical key or pad button stands for each name game code reads. Game code keeps asking
// for "Space" or "A"; once "Space" is bound to "J", the J key reads as "Space" and the space bar
// no longer does. Unbound names read their own key.
//
// A binding may hold in one mode only ("Car/Space=J": the car's hand brake, not the jump on
// foot); a mode's own binding wins over a plain one, which holds in every mode (the form older
// settings kept). The pad's sticks and triggers bind by the names "LeftStick", "RightStick",
// "LeftTrigger" and "RightTrigger".
#include <map>
#include <string>
#include <string_view>

namespace sawari {

class KeyBindings {
public:
    using Map = std::map<std::string, std::string, std::less<>>;

    // An empty mode binds the name in every mode.
    void BindKey(std::string_view name, std::string_view key, std::string_view mode = {}) {
        Bind(keys_, name, key, mode);
    }
    void BindPad(std::string_view name, std::string_view button, std::string_view mode = {}) {
        Bind(pad_, name, button, mode);
    }
    // The physical key (pad button) the name reads now in `mode`.
    std::string_view Key(std::string_view name, std::string_view mode = {}) const {
        return Find(keys_, name, mode);
    }
    std::string_view Pad(std::string_view name, std::string_view mode = {}) const {
        return Find(pad_, name, mode);
    }
    // The look stick's up reads as down (the mouse has its own setting).
    bool invertPadLook = false;
    void Reset() {
        keys_.clear();
        pad_.clear();
        invertPadLook = false;
    }
    bool empty() const { return keys_.empty() && pad_.empty() && !invertPadLook; }
    const Map& keys() const { return keys_; }
    const Map& pad() const { return pad_; }

    // "Space=J;Car/E=F", the form kept in the stored settings.
    static std::string Write(const Map& m);
    static Map Read(std::string_view text);
    void SetKeys(Map m) { keys_ = std::move(m); }
    void SetPad(Map m) { pad_ = std::move(m); }

    bool operator==(const KeyBindings&) const = default;

private:
    static void Bind(Map& m, std::string_view name, std::string_view to, std::string_view mode);
    static std::string_view Find(const Map& m, std::string_view name, std::string_view mode);
    Map keys_, pad_;
};

}  // namespace sawari
