#pragma once
// The pieces a full-screen menu is made of, centred on the canvas: a panel, a line of text, a
// button with its label. Object names stay English (tests and the replay find them by name).
#include <string>

namespace sawari {

class Button;
class GameObject;
class Scene;
class Text;
class Transform;

namespace menu {

constexpr float kButtonHeight = 52;

GameObject& Panel(Scene& scene, Transform& parent, const char* name, float width, float height);
Text& Line(Scene& scene, Transform& parent, const std::string& text, float x, float y, float width,
           int fontSize);
Button& PushButton(Scene& scene, Transform& parent, const std::string& name,
                   const std::string& label, float x, float y, float width);

}  // namespace menu
}  // namespace sawari
