#pragma once
#include <string>
#include <vector>

namespace sawari {

// One thing wrong in a scene file: where (file, object path, field) and what.
struct SceneProblem {
    std::string file;
    std::string object;  // "Canvas/Readout"; empty for the file as a whole
    std::string field;   // "Light.range"; empty when the object itself is at fault
    std::string message;
    int line = 0;  // for bad JSON

    // "scenes/town.json: Canvas/Readout: Text.fontSize: expected a whole number, got "big""
    std::string ToString() const;
};

// Every problem, one per line.
std::string FormatProblems(const std::vector<SceneProblem>& problems);

}  // namespace sawari
