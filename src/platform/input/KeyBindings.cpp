#include "platform/input/KeyBindings.h"

namespace sawari {

void KeyBindings::Bind(Map& m, std::string_view name, std::string_view to) {
    if (name.empty()) return;
    // A name given back its own key needs no entry: the table stays what the player changed.
    if (to.empty() || to == name) {
        if (auto it = m.find(name); it != m.end()) m.erase(it);
        return;
    }
    m.insert_or_assign(std::string(name), std::string(to));
}

std::string_view KeyBindings::Find(const Map& m, std::string_view name) {
    auto it = m.find(name);
    return it == m.end() ? name : std::string_view(it->second);
}

std::string KeyBindings::Write(const Map& m) {
    std::string out;
    for (const auto& [name, to] : m) {
        if (!out.empty()) out += ';';
        out += name + '=' + to;
    }
    return out;
}

KeyBindings::Map KeyBindings::Read(std::string_view text) {
    Map m;
    while (!text.empty()) {
        size_t end = text.find(';');
        std::string_view pair = text.substr(0, end);
        size_t eq = pair.find('=');
        if (eq != std::string_view::npos && eq > 0 && eq + 1 < pair.size()) {
            Bind(m, pair.substr(0, eq), pair.substr(eq + 1));
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return m;
}

}  // namespace sawari
