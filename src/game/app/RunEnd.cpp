/*
 * Prints a run's closing summary from the scene's clock and its state hash, and hands the hash
 * back to the caller.
 */
#include "game/app/RunEnd.h"

#include <cstdio>

#include "game/app/WorldStateHash.h"
#include "platform/core/Scene.h"

namespace sawari {

std::uint64_t PrintRunEnd(Scene& scene, const std::string& name) {
    std::printf("sawari: %s, %.2f s simulated, %llu frames, %llu physics steps\n", name.c_str(),
                scene.clock().time, static_cast<unsigned long long>(scene.clock().frameCount),
                static_cast<unsigned long long>(scene.clock().fixedStepCount));
    std::uint64_t hash = WorldStateHash(scene);
    std::printf("sawari: state hash %s\n", FormatStateHash(hash).c_str());
    // Pushes both lines out at once, since output to a pipe or file is otherwise held in a buffer.
    std::fflush(stdout);
    return hash;
}

}  // namespace sawari
