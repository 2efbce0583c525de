/*
 * Turns one or two parameter values into a weight per child, by interpolating between two
 * thresholds in 1D or by gradient bands in 2D.
 */
#include "platform/animation/BlendTree.h"

#include <algorithm>

namespace sawari {

void BlendTree::Weights(float x, float y, std::vector<float>& out) const {
    const size_t n = positions.size();
    out.assign(n, 0.0f);
    if (n == 0) return;
    if (n == 1) {
        out[0] = 1;
        return;
    }
    if (type == Type::Simple1D) {
        // Children need not be listed in order: find the nearest one below and above.
        int below = -1, above = -1;
        // With thresholds 0, 2 and 5 and x = 3, below is 2 and above is 5, so t = 1/3 and the
        // weights are 0, 2/3 and 1/3. Among equal thresholds the first listed wins.
        for (size_t i = 0; i < n; ++i) {
            float t = positions[i].x;
            if (t <= x && (below < 0 || t > positions[below].x)) below = static_cast<int>(i);
            if (t >= x && (above < 0 || t < positions[above].x)) above = static_cast<int>(i);
        }
        if (below < 0) {
            out[above] = 1;
        } else if (above < 0 || above == below) {
            out[below] = 1;
        } else {
            float a = positions[below].x, b = positions[above].x;
            float t = b > a ? (x - a) / (b - a) : 0;
            out[below] = 1 - t;
            out[above] += t;
        }
        return;
    }
    const Vector2 p(x, y);
    float total = 0;
    for (size_t i = 0; i < n; ++i) {
        float w = 1;
        for (size_t j = 0; j < n && w > 0; ++j) {
            if (i == j) continue;
            Vector2 ij = positions[j] - positions[i];
            float len2 = glm::dot(ij, ij);
            // Children at the same point would divide by zero; skipped here, they end up with
            // equal weights.
            if (len2 < 1e-12f) continue;
            // The tightest band decides. For children at (0,0) and (1,0) and the point (0.25,0),
            // the weights are 0.75 and 0.25.
            w = std::min(w, std::clamp(1 - glm::dot(p - positions[i], ij) / len2, 0.0f, 1.0f));
        }
        out[i] = w;
        total += w;
    }
    if (total <= 0) {
        // Outside every band (cannot happen for a point inside the children's hull): nearest.
        size_t best = 0;
        for (size_t i = 1; i < n; ++i) {
            if (glm::distance(p, positions[i]) < glm::distance(p, positions[best])) best = i;
        }
        out[best] = 1;
        return;
    }
    for (float& w : out) w /= total;
}

}  // namespace sawari
