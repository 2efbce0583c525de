/*
 * Supplies the text of the controls help, one string per line with the title first.
 */
#include "game/ControlsHelp.h"

namespace sawari {

const std::vector<std::string>& ControlsHelp() {
    // Static, so the list is built on the first call and the returned reference stays valid for
    // later ones.
    static const std::vector<std::string> lines = {
        "नियंत्रण  Controls",
        "W A S D / arrows / left stick   move, steer, throttle and brake",
        "Mouse / right stick   look around; wheel   zoom",
        "LeftShift   sprint or boost;  Space   jump or handbrake",
        "E   get on or off;  Q   get in or out of a car;  C   change camera view",
        "LeftControl   crouch or attack",
        "I K J L / right stick   tilt the phone (boat)",
        "Tab / D-pad   move between buttons;  Return / pad A   press it",
        "F1   this help;  F11   full screen;  close the window to quit",
    };
    return lines;
}

}  // namespace sawari
