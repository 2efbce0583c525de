#pragma once
// Starting the scripted player in the world and, headless, playing it to its end.
#include <functional>
#include <string>
#include <vector>

#include "game/autoplay/ErrandPlan.h"

namespace sawari {

class Autoplay;
class Scene;

// Adds the scripted player, to play `plan`, to a world scene that has just been built.
Autoplay& InstallAutoplay(Scene& scene, std::vector<ErrandStep> plan);
// Played to the parked garage: the chain finished, the car stands in the finished garage and
// the garage count rose by one.
bool AutoplaySucceeded(const Autoplay& autoplay);
// Frames of 1/60 s until the scripted player ends (or `seconds` of simulated time when given,
// >= 0); the closing line printed. The process exit status: 0 only on success. With `seconds`
// and a `screenshot` path, the last frame is drawn offscreen and written there as a PNG.
int RunAutoplayHeadless(const std::function<void(Scene&)>& build,
                        const std::vector<ErrandStep>& plan, float seconds,
                        const std::string& screenshot = {});

}  // namespace sawari
