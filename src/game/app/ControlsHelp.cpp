/*
 * Supplies the fixed list of control lines, title first, as ready-made text that does not look at
 * the bindings in force.
 */
#include "game/app/ControlsHelp.h"

namespace sawari {

// The list is built on the first call and the same one is returned each time, so callers may keep
// the reference. Spaces inside a line set keys apart from what they do. Rebinding a key leaves
// these words as they are; a change to the default controls has to be written in by hand.
const std::vector<std::string>& ControlsHelp() {
    static const std::vector<std::string> lines = {
        "नियंत्रण  Controls",
        "W A S D / arrows / left stick   walk (camera-relative), steer, throttle and brake",
        "LeftShift / L3   sprint;  LeftAlt   walk;  Space / pad X   jump;  C / pad Y   crouch",
        "Right mouse / LB   strafe facing the camera;  E by a ladder   climb, Q   let go",
        "Armed: 1 / 2 (D-pad left / right)   draw or put away the stick / the pistol",
        "Left mouse / RT   strike or fire;  right mouse / LT   aim (pistol drawn)",
        "F   strong strike;  V   block;  R   reload",
        "Mouse / right stick   orbit the camera; wheel   zoom",
        "E / pad B   get on the motorcycle (beside it) or into a car;  Q / pad B   get off",
        "Riding on a pad: RB boost, X hand brake, A jump",
        "C   change the vehicle camera view;  LeftShift   boost",
        "Space   hand brake;  LeftControl   jump (motorcycle)",
        "I K J L / right stick   tilt: steer the boat (E aboard from the dock, Q off)",
        "Tab / D-pad   move between buttons;  Return / pad A   press it",
        "Escape / Start   pause: resume, restart from the opening, settings, quit",
        "F1   this help;  F3   frame time;  F11   full screen;  close the window to quit",
    };
    return lines;
}

}  // namespace sawari
