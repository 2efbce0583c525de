/*
 * Holds one table of rebindable names with what each does on the four control pages, and makes the
 * player's help text from it. A page's enum value is the column in the table and the index into
 * the mode and title lists, so all of them must keep the same order. HelpPage picks the rows that
 * have a text in the page's column and asks BoundName for the key or button now bound to each. The
 * bindings are passed in by the caller; nothing here changes them.
 */
#include "game/app/ControlActions.h"

#include <string_view>

namespace sawari {

// Built on the first call and shared after that, so the reference and the indices from PageActions
// stay good for the whole run. Keys stand before pad buttons, which makes HelpPage name the key
// first. The pad flag is part of a row's identity: "A" is both a key that goes left and a button
// that jumps.
const std::vector<ControlAction>& ControlActions() {
    // Movement keys steer and throttle in the vehicles; the arrows and the sticks stay as well.
    static const std::vector<ControlAction> actions = {
        {"W", false, {"आगे  Forward", "गैस  Throttle", "गैस  Throttle", nullptr}},
        {"S", false, {"पीछे  Back", "ब्रेक  Brake", "ब्रेक  Brake", nullptr}},
        {"A", false, {"बाएँ  Left", "बाएँ मुड़ें  Steer left", "बाएँ मुड़ें  Steer left", nullptr}},
        {"D", false, {"दाएँ  Right", "दाएँ मुड़ें  Steer right", "दाएँ मुड़ें  Steer right", nullptr}},
        {"LeftShift", false, {"दौड़ें  Sprint", "तेज़  Boost", "तेज़  Boost", nullptr}},
        {"LeftAlt", false, {"धीरे चलें  Walk", nullptr, nullptr, nullptr}},
        {"Space", false, {"कूदें  Jump", "हैंड ब्रेक  Hand brake", "हैंड ब्रेक  Hand brake", nullptr}},
        {"C", false, {"झुकें  Crouch", "कैमरा बदलें  Change view", "कैमरा बदलें  Change view", nullptr}},
        {"E", false, {"बैठें / चढ़ें  Get on / climb", nullptr, nullptr, nullptr}},
        {"Q", false, {"छोड़ें  Let go", "उतरें  Get off", "उतरें  Get off", "उतरें  Get off"}},
        {"LeftControl", false, {nullptr, "उछलें  Jump", nullptr, nullptr}},
        {"Alpha1", false, {"डंडा  Stick", nullptr, nullptr, nullptr}},
        {"Alpha2", false, {"पिस्तौल  Pistol", nullptr, nullptr, nullptr}},
        {"Mouse0", false, {"वार / गोली  Strike / fire", nullptr, nullptr, nullptr}},
        {"Mouse1", false, {"निशाना  Aim", nullptr, nullptr, nullptr}},
        {"F", false, {"ज़ोरदार वार  Strong strike", nullptr, nullptr, nullptr}},
        {"V", false, {"बचाव  Block", nullptr, nullptr, nullptr}},
        {"R", false, {"भरें  Reload", nullptr, nullptr, nullptr}},
        {"I", false, {nullptr, nullptr, nullptr, "आगे झुकाएँ  Tilt forward"}},
        {"K", false, {nullptr, nullptr, nullptr, "पीछे झुकाएँ  Tilt back"}},
        {"J", false, {nullptr, nullptr, nullptr, "बाएँ झुकाएँ  Tilt left"}},
        {"L", false, {nullptr, nullptr, nullptr, "दाएँ झुकाएँ  Tilt right"}},
        {"M",
         false,
         {"माउस छोड़ें / पकड़ें  Free / hold the pointer", "माउस छोड़ें / पकड़ें  Free / hold the pointer",
          "माउस छोड़ें / पकड़ें  Free / hold the pointer", "माउस छोड़ें / पकड़ें  Free / hold the pointer"}},
        {"A", true, {"कूदें  Jump", "उछलें  Jump", nullptr, nullptr}},
        {"B", true, {"बैठें  Get on", "उतरें  Get off", "उतरें  Get off", nullptr}},
        {"X", true, {"कूदें  Jump", "हैंड ब्रेक  Hand brake", nullptr, nullptr}},
        {"Y", true, {"झुकें  Crouch", nullptr, nullptr, nullptr}},
        {"LB", true, {"कैमरे की ओर  Strafe", nullptr, nullptr, nullptr}},
        {"RB", true, {nullptr, "तेज़  Boost", nullptr, nullptr}},
        {"LeftStickClick", true, {"दौड़ें  Sprint", nullptr, nullptr, nullptr}},
        {"DPadLeft", true, {"डंडा  Stick", nullptr, nullptr, nullptr}},
        {"DPadRight", true, {"पिस्तौल  Pistol", nullptr, nullptr, nullptr}},
    };
    return actions;
}

// The array is indexed by the enum value, so its names must follow the order of ControlPage.
const char* ControlMode(ControlPage page) {
    static constexpr const char* kModes[kControlPages] = {"OnFoot", "Motorcycle", "Car", "Boat"};
    return kModes[static_cast<int>(page)];
}

const char* ControlPageTitle(ControlPage page) {
    static constexpr const char* kTitles[kControlPages] = {"पैदल  On foot", "मोटरसाइकिल  Motorcycle",
                                                           "कार  Car", "नाव  Boat"};
    return kTitles[static_cast<int>(page)];
}

std::vector<int> PageActions(ControlPage page) {
    std::vector<int> on;
    const auto& actions = ControlActions();
    for (size_t i = 0; i < actions.size(); ++i) {
        // A null text means the row does nothing on this page. For Boat the result is 9 and 18 to
        // 22: Q, then I, K, J, L and M.
        if (actions[i].does[static_cast<int>(page)]) on.push_back(static_cast<int>(i));
    }
    return on;
}

std::string BoundName(const ControlAction& action, const KeyBindings& bindings, ControlPage page) {
    const char* mode = ControlMode(page);
    // Pad buttons leave here, so the renaming of mouse buttons and digits below applies to keys
    // alone.
    if (action.pad) return "pad " + std::string(bindings.Pad(action.name, mode));
    // The names game code uses, as a player reads them.
    static constexpr const char* kShown[][2] = {
        {"Mouse0", "left mouse"}, {"Mouse1", "right mouse"}, {"Mouse2", "middle mouse"}};
    const std::string_view key = bindings.Key(action.name, mode);
    for (const auto& [name, shown] : kShown) {
        if (key == name) return shown;
    }
    // The length test lets through just one character after "Alpha": "Alpha1" is shown as "1", and
    // a longer name stays whole.
    if (key.size() == 6 && key.starts_with("Alpha")) return std::string(key.substr(5));
    return std::string(key);
}

std::vector<std::string> HelpPage(ControlPage page, const KeyBindings& bindings) {
    const int at = static_cast<int>(page);
    std::vector<std::string> lines = {ControlPageTitle(page)};
    // One line per thing done: its key and pad button side by side.
    std::vector<const char*> done;
    for (const ControlAction& a : ControlActions()) {
        const char* does = a.does[at];
        if (!does) continue;
        // Looks for a line with the same text, comparing characters and not pointers, since equal
        // literals need not share an address. On foot, Space and the pad's A and X share the Jump
        // line, but E and the pad's B get one each because their texts differ.
        size_t i = 0;
        while (i < done.size() && std::string_view(done[i]) != does) ++i;
        if (i == done.size()) {
            done.push_back(does);
            lines.push_back(std::string(does) + ": " + BoundName(a, bindings, page));
        } else {
            lines[i + 1] += " / " + BoundName(a, bindings, page);
        }
    }
    // This line is fixed text and does not come from the bindings.
    lines.push_back(
        "मेनू  Menu: Escape / Start, Tab / D-pad, Return / pad A;  F1 help (again: next page), F3 "
        "frame time, "
        "F11 full screen");
    return lines;
}

}  // namespace sawari
