#pragma once
// A building's box whose walls carry uv in whole bays and storeys: u counts bays left to right
// as seen from outside, v storeys down from the eaves, so one picture of a bay (a window in its
// wall) repeats over any size of wall without stretching. Top and bottom are plain.
#include <memory>

#include "platform/math/Math.h"

namespace sawari {

class Mesh;

namespace Meshes {
// `bay` and `storey` are the metres one repeat should roughly cover; each wall takes a whole
// number of them (at least one).
std::shared_ptr<Mesh> Facade(const Vector3& size, float bay = 3, float storey = 2.5f);
}  // namespace Meshes

}  // namespace sawari
