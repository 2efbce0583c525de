/*
 * Maps enter and exit animation values to the names of animator states. Each overload uses the
 * enum value directly as an index into its own table, so a table must keep the order and length of
 * its enum in the header: a value inserted in one alone shifts the names after it.
 */
#include "riding/boarding/BoardingEnums.h"

namespace sawari {

// The argument must be one of the enum's values, since it becomes the index unchecked: Bus_Enter
// is 9 and picks the tenth entry, "Bus_Enter". The pointer refers to a string literal, so it stays
// valid and is not freed.
const char* AnimationStateName(EnterAnimation a) {
    static constexpr const char* kNames[] = {"None",
                                             "Low_Enter_L",
                                             "Low_Enter_NoDoor_L",
                                             "Low_Enter_R",
                                             "Low_Enter_NoDoor_R",
                                             "Step_Enter_L",
                                             "Step_Enter_NoDoor_L",
                                             "Step_Enter_R",
                                             "Step_Enter_NoDoor_R",
                                             "Bus_Enter",
                                             "Bend_Enter",
                                             "Bend_Run_Enter",
                                             "Stand_Enter"};
    return kNames[static_cast<int>(a)];
}

// Same scheme with the exit table: None is 0, Stand_Exit is 12, the last entry.
const char* AnimationStateName(ExitAnimation a) {
    static constexpr const char* kNames[] = {"None",
                                             "Low_Exit_L",
                                             "Low_Exit_NoDoor_L",
                                             "Low_Exit_R",
                                             "Low_Exit_NoDoor_R",
                                             "Step_Exit_L",
                                             "Step_Exit_NoDoor_L",
                                             "Step_Exit_R",
                                             "Step_Exit_NoDoor_R",
                                             "Bus_Exit",
                                             "Bend_Exit",
                                             "Bend_Run_Exit",
                                             "Stand_Exit"};
    return kNames[static_cast<int>(a)];
}

}  // namespace sawari
