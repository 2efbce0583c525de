#pragma once
// What code gives the motorcycle's effects, which are its prefab's (the Body holds the lights,
// the exhaust and the boost's flame, burst and explosions; the root the dust and the jump's
// gust and puff): the players that play them on the machine's events and their generated
// sounds.
namespace sawari {

class GameObject;
class Transform;

// `body` is the leaning part of the machine the lights and pipes sit on.
void AddMotorcycleEffects(GameObject& root, Transform& body);

}  // namespace sawari
