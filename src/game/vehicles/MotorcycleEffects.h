#pragma once
// What the motorcycle shows of itself beyond its prefab (whose Body holds the head and brake
// lights and the exhaust, and whose root holds the dust): the boost's flame, burst and
// explosions, and the gust of a jump.
namespace sawari {

class GameObject;
class Scene;
class Transform;

// `body` is the leaning part of the machine the lights and pipes sit on.
void AddMotorcycleEffects(Scene& scene, GameObject& root, Transform& body);

}  // namespace sawari
