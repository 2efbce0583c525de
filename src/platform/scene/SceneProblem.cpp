#include "platform/scene/SceneProblem.h"

namespace sawari {

std::string SceneProblem::ToString() const {
    // Appended piece by piece: GCC 12 warns falsely about chains of operator+ here.
    std::string s = file;
    if (line > 0) {
        s += ':';
        s += std::to_string(line);
    }
    for (const std::string* part : {&object, &field, &message}) {
        if (part->empty() && part != &message) continue;
        s += ": ";
        s += *part;
    }
    return s;
}

std::string FormatProblems(const std::vector<SceneProblem>& problems) {
    std::string out;
    for (const SceneProblem& p : problems) out += p.ToString() + "\n";
    return out;
}

}  // namespace sawari
