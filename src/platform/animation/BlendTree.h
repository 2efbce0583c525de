#pragma once
// Blends clips by animator parameters. 1D: children at thresholds along one float, the two
// around the value share the weight linearly. 2D: children at points of two floats, weighted by
// gradient bands (each child's weight falls off linearly toward every other child), so a child
// at the value gets all of it, and on a grid the neighbours share evenly half-way between.
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace sawari {

class BlendTree {
public:
    enum class Type { Simple1D, Freeform2D };

    Type type = Type::Simple1D;
    std::string parameterX, parameterY;  // Y only in 2D
    // Child positions: x only in 1D (threshold), x and y in 2D.
    std::vector<Vector2> positions;

    // One weight per child, summing to 1 (all 0 when there is no child). `out` is resized
    // to the child count; with its capacity reserved the call allocates nothing.
    void Weights(float x, float y, std::vector<float>& out) const;
};

}  // namespace sawari
