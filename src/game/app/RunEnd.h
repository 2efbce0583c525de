#pragma once
#include <cstdint>
#include <string>

namespace sawari {

class Scene;

// The last two lines of every run, windowed or headless: what ran and for how long, then the
// world-state hash. Returns the hash.
std::uint64_t PrintRunEnd(Scene& scene, const std::string& name);

}  // namespace sawari
