#pragma once
// One number for the state a run ended in: every rigid body's pose and velocities in creation
// order, the scene clock, and the mission's stage, counters and timers. Exact float bits go in
// (FNV-1a, 64 bits), so the same build gives the same number for the same run on any machine.
#include <cstdint>
#include <string>

namespace sawari {

class Scene;

std::uint64_t WorldStateHash(Scene& scene);
// Sixteen lowercase hex digits.
std::string FormatStateHash(std::uint64_t hash);

}  // namespace sawari
