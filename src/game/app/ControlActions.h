#pragma once
// The game's rebindable names (keys and pad buttons), what each does on foot, on the motorcycle,
// in the car and at the boat's helm, and the help pages made from the bindings in force. Each
// action binds on its own page only: the bindings' mode is the page's name.
#include <array>
#include <string>
#include <vector>

#include "platform/input/KeyBindings.h"

namespace sawari {

enum class ControlPage { OnFoot, Motorcycle, Car, Boat };
inline constexpr int kControlPages = 4;

struct ControlAction {
    const char* name;  // as game code reads it
    bool pad;          // a pad button, else a key
    // What it does per page, Hindi then English; empty where it does nothing.
    std::array<const char*, kControlPages> does;
};

const std::vector<ControlAction>& ControlActions();

// The bindings' mode of a page: "OnFoot", "Motorcycle", "Car", "Boat".
const char* ControlMode(ControlPage page);
// The page's title, Hindi then English.
const char* ControlPageTitle(ControlPage page);
// Indices into ControlActions() of what is done on the page, in the table's order.
std::vector<int> PageActions(ControlPage page);

// What the name is bound to on the page, as the player reads it ("Space", "pad A").
std::string BoundName(const ControlAction& action, const KeyBindings& bindings, ControlPage page);

// Title line, then one line per action used on the page: "कूदें  Jump: Space".
std::vector<std::string> HelpPage(ControlPage page, const KeyBindings& bindings);

}  // namespace sawari
