/*
 * Turns a path's text into steps and follows them down a transform tree. Split parses the text,
 * and Walk takes the resulting steps and may begin at a later one.
 */
#include "platform/scene/ScenePath.h"

#include <charconv>

#include "platform/core/GameObject.h"

namespace sawari::ScenePath {

bool Split(std::string_view path, std::vector<Step>& out) {
    out.clear();
    if (path.empty()) return true;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view part = path.substr(start, slash - start);
        Step step;
        // Only a trailing "]" marks an index: "Wheel[2]" gives name "Wheel" and index 2, and
        // "a[1][2]" gives "a[1]" and 2 because rfind takes the last bracket.
        if (!part.empty() && part.back() == ']') {
            const size_t open = part.rfind('[');
            if (open == std::string_view::npos) return false;
            std::string_view digits = part.substr(open + 1, part.size() - open - 2);
            auto [end, ec] =
                std::from_chars(digits.data(), digits.data() + digits.size(), step.index);
            if (ec != std::errc() || end != digits.data() + digits.size() || step.index < 0) {
                return false;
            }
            part = part.substr(0, open);
        }
        if (part.empty()) return false;
        step.name = std::string(part);
        out.push_back(std::move(step));
        // With "a/" this lands exactly on path.size(), so the loop runs once more and rejects the
        // empty last name.
        start = slash + 1;
    }
    return true;
}

Transform* Walk(Transform& from, const std::vector<Step>& steps, size_t first) {
    Transform* at = &from;
    for (size_t i = first; i < steps.size() && at; ++i) {
        int seen = 0;
        Transform* next = nullptr;
        for (Transform* child : at->children()) {
            if (child->gameObject().name() != steps[i].name) continue;
            // Only children with the wanted name advance the count, so other siblings may lie
            // between them.
            if (seen++ == steps[i].index) {
                next = child;
                break;
            }
        }
        at = next;
    }
    return at;
}

}  // namespace sawari::ScenePath
