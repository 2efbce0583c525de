#pragma once
// The shapes of the scattered plants, appended into a shared mesh: a broadleaf tree (a trunk
// with two limbs into a crown of leaf clusters), a coconut palm (a curved trunk of segments and
// drooping fronds) and a bush (a low clump). Each takes its own seed for its looks, so the
// scatter's placement does not change with them. Wood and leaves go into builders of their own,
// so the leaves can take a picture: their uv repeat every `leafRepeat` metres over a cluster.
#include <cstdint>

#include "platform/math/Math.h"

namespace sawari {

class MeshBuilder;

struct PlantLook {
    float tall = 6;  // m
    Color leaf{0.16f, 0.42f, 0.16f, 1};
    Color trunk{0.36f, 0.25f, 0.15f, 1};
    uint32_t seed = 1;
    float leafRepeat = 1.5f;  // m
};

struct PlantBuilders {
    MeshBuilder& wood;
    MeshBuilder& leaves;
};

void AppendBroadleaf(PlantBuilders out, const Matrix4x4& place, const PlantLook& look);
void AppendPalm(PlantBuilders out, const Matrix4x4& place, const PlantLook& look);
void AppendBush(PlantBuilders out, const Matrix4x4& place, const PlantLook& look);

}  // namespace sawari
