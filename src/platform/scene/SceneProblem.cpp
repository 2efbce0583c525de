#include "platform/scene/SceneProblem.h"

namespace sawari {

std::string SceneProblem::ToString() const {
    std::string s = file;
    if (line > 0) s += ":" + std::to_string(line);
    if (!object.empty()) s += ": " + object;
    if (!field.empty()) s += ": " + field;
    return s + ": " + message;
}

std::string FormatProblems(const std::vector<SceneProblem>& problems) {
    std::string out;
    for (const SceneProblem& p : problems) out += p.ToString() + "\n";
    return out;
}

}  // namespace sawari
