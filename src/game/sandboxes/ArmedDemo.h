#pragma once
namespace sawari {

class Scene;

// The yard of assets/scenes/armed-yard.json: targets with health that break. Without a window
// the character plays it through: draws the pistol and shoots two targets on foot, rides the
// motorcycle past a third and swings the stick at it, then rides in the car's passenger seat
// and shoots the last one while the car drives. In the window the yard is the player's. Either
// way one line is printed per hit and per change of weapon state.
inline constexpr const char* kArmedYardFile = "scenes/armed-yard.json";
void BuildArmedDemo(Scene& scene);

}  // namespace sawari
