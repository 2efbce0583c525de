#pragma once
// Paths of scene objects in files: names joined by '/', "name[2]" for the third sibling of
// that name. References and overrides use them.
#include <string>
#include <string_view>
#include <vector>

namespace sawari {

class GameObject;
class Transform;

namespace ScenePath {
// One step of a path: a name and which of the siblings carrying it (0 = the first).
struct Step {
    std::string name;
    int index = 0;
};
// False for a malformed step ("a[x]", "a[-1]", an empty name).
bool Split(std::string_view path, std::vector<Step>& out);
// The child of `from` named by the steps, or none; no steps give `from` itself.
Transform* Walk(Transform& from, const std::vector<Step>& steps, size_t first = 0);
}  // namespace ScenePath

}  // namespace sawari
