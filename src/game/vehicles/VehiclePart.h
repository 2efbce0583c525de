#pragma once
// A part a vehicle's rig adds in code: a child on the Vehicle layer at a local point.
#include <string>

#include "platform/math/Math.h"

namespace sawari {

class GameObject;
class Scene;
class Transform;

GameObject& VehiclePart(Scene& scene, const std::string& name, Transform& parent,
                        const Vector3& at);

}  // namespace sawari
