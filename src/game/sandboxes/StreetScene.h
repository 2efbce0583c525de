#pragma once
// A street to walk and ride in: a road between houses and lamp-less trees, a curb step and a
// ramp to climb, a low roof to crouch under, a ditch across the road, the character and the
// motorcycle parked beside it.
namespace sawari {

class GameObject;
class Scene;

struct Street {
    GameObject* character = nullptr;
    GameObject* motorcycle = nullptr;
};

Street BuildStreet(Scene& scene);
// The street to play in with keyboard, mouse or pad, with a car parked up the road.
void BuildStreetScene(Scene& scene);

}  // namespace sawari
