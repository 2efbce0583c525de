#pragma once
// Which physical key or pad button stands for each name game code reads. Game code keeps asking
// for "Space" or "A"; once "Space" is bound to "J", the J key reads as "Space" and the space bar
// no longer does. Unbound names read their own key.
#include <map>
#include <string>
#include <string_view>

namespace sawari {

class KeyBindings {
public:
    using Map = std::map<std::string, std::string, std::less<>>;

    void BindKey(std::string_view name, std::string_view key) { Bind(keys_, name, key); }
    void BindPad(std::string_view name, std::string_view button) { Bind(pad_, name, button); }
    // The physical key (pad button) the name reads now.
    std::string_view Key(std::string_view name) const { return Find(keys_, name); }
    std::string_view Pad(std::string_view name) const { return Find(pad_, name); }
    void Reset() {
        keys_.clear();
        pad_.clear();
    }
    bool empty() const { return keys_.empty() && pad_.empty(); }
    const Map& keys() const { return keys_; }
    const Map& pad() const { return pad_; }

    // "Space=J;E=F", the form kept in the stored settings.
    static std::string Write(const Map& m);
    static Map Read(std::string_view text);
    void SetKeys(Map m) { keys_ = std::move(m); }
    void SetPad(Map m) { pad_ = std::move(m); }

    bool operator==(const KeyBindings&) const = default;

private:
    static void Bind(Map& m, std::string_view name, std::string_view to);
    static std::string_view Find(const Map& m, std::string_view name);
    Map keys_, pad_;
};

}  // namespace sawari
