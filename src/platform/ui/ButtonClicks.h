#pragma once
// The player's clicks on UI buttons as input: a click made on the drawn interface is noted in
// the scene's input (so a recording keeps it), and a replay presses the same buttons at the
// same point of the frame, with or without a window.
#include <string>
#include <vector>

#include "platform/core/Scene.h"

namespace sawari {

class Button;
class Slider;

class ButtonClicks final : public SceneSystem {
public:
    explicit ButtonClicks(Scene& scene);

    // A button's name in a recording: its object path, and "#N" for the N-th later button on
    // the same path (creation order).
    static std::string TargetOf(const Button& button);
    // The same for a slider, among the sliders.
    static std::string TargetOf(const Slider& slider);

    // Presses a button for the player's input (pointer, Return, pad A) and notes it.
    void Press(Button& button);
    // Moves a slider for the player's input (a drag) and notes where to, when it moved.
    void Slide(Slider& slider, float value);
    // A replay's clicks and slides of this frame.
    void BeforeRender() override;

private:
    Scene& scene_;
    std::vector<Button*> buttons_;  // kept: collecting allocates nothing
};

}  // namespace sawari
