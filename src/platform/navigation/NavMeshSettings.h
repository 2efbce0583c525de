#pragma once
#include <cstdint>

namespace sawari {

// How a navigation mesh is cut from the world and who walks on it. Metres and degrees.
struct NavMeshSettings {
    // Voxel size: finer finds narrower gaps, costs more to build.
    float cellSize = 0.3f, cellHeight = 0.2f;
    // The walker: it needs agentHeight of head room, keeps agentRadius off walls, steps up
    // agentMaxClimb and walks slopes up to agentMaxSlope.
    float agentHeight = 1.8f, agentRadius = 0.35f, agentMaxClimb = 0.45f, agentMaxSlope = 40.0f;
    float tileSize = 48.0f;    // tiled so a 1-2 km world builds in reasonable time
    uint32_t layerMask = ~0u;  // collider layers that count as walkable/obstacle geometry
    // How far an end of a path may lie from the mesh to be snapped onto it: horizontally; up and
    // down it is agentHeight.
    float snapDistance = 2.0f;
    // Nodes the path search may open; a search that runs out ends at the best node so far.
    int maxSearchNodes = 32768;
};

}  // namespace sawari
