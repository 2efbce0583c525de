#pragma once
// The controls, as listed on the F1 panel and in the README.
#include <string>
#include <vector>

namespace sawari {

const std::vector<std::string>& ControlsHelp();

}  // namespace sawari
