#pragma once
// The towing cart: a box on two wheels with a drawbar whose end (tagged "cartAttach") hitches
// to a car's tow point and then follows the car on a ball joint.
#include "platform/core/Scene.h"

namespace sawari {

class GameObject;
class PointJoint;

// The cart is a prefab file (assets/prefabs/vehicles/cart.json: 160 kg, bed 1.3 × 0.5 × 1.6 m,
// wheels of radius 0.3 m, drawbar end 1.45 m ahead of the axle at 0.45 m). The root stands on
// the ground when the wheels touch it. The file holds all of it: nothing is finished by code.
inline constexpr const char* kCartPrefab = "prefabs/vehicles/cart.json";

// Joins the cart's drawbar end to the car's "TowPoint" where they are now (a cart placed
// behind the car closes the gap as the joint takes hold). None when either part is missing.
PointJoint* HitchCart(GameObject& cart, GameObject& car);

}  // namespace sawari
