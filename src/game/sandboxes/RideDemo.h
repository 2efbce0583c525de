#pragma once
namespace sawari {

class Scene;

// The character walks to the motorcycle, mounts from the near left, rides a loop, dismounts,
// walks round and mounts from the far right, then rides into the ditch and is thrown off. One
// line is printed for every change of the rider's state.
void BuildRideDemo(Scene& scene);

}  // namespace sawari
