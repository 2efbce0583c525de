#include "platform/input/KeyBindings.h"

namespace sawari {

namespace {
std::string Qualified(std::string_view name, std::string_view mode) {
    std::string q(mode);
    if (!q.empty()) q += '/';
    q += name;
    return q;
}

void Erase(KeyBindings::Map& m, std::string_view key) {
    if (auto it = m.find(key); it != m.end()) m.erase(it);
}
}  // namespace

void KeyBindings::Bind(Map& m, std::string_view name, std::string_view to, std::string_view mode) {
    if (name.empty()) return;
    const std::string key = Qualified(name, mode);
    // A name given back what it would read anyway needs no entry: the table stays what the
    // player changed. In one mode that is what the name reads in every mode.
    const std::string fallback(mode.empty() ? name : Find(m, name, {}));
    if (to.empty() || to == fallback) {
        Erase(m, key);
        return;
    }
    m.insert_or_assign(key, std::string(to));
}

std::string_view KeyBindings::Find(const Map& m, std::string_view name, std::string_view mode) {
    // Put together on the stack: the devices look names up every frame.
    char own[64];
    if (!mode.empty() && mode.size() + 1 + name.size() <= sizeof own) {
        mode.copy(own, mode.size());
        own[mode.size()] = '/';
        name.copy(own + mode.size() + 1, name.size());
        auto it = m.find(std::string_view(own, mode.size() + 1 + name.size()));
        if (it != m.end()) return it->second;
    }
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
            std::string_view name = pair.substr(0, eq);
            std::string_view mode;
            if (size_t slash = name.find('/'); slash != std::string_view::npos) {
                mode = name.substr(0, slash);
                name.remove_prefix(slash + 1);
                if (mode.empty()) name = {};  // "/Space": no mode named
            }
            // A mode's entry is kept as written: the plain one it differs from may come later.
            if (mode.empty()) {
                Bind(m, name, pair.substr(eq + 1), mode);  // an empty name is dropped
            } else if (!name.empty()) {
                m.insert_or_assign(std::string(pair.substr(0, eq)),
                                   std::string(pair.substr(eq + 1)));
            }
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return m;
}

}  // namespace sawari
