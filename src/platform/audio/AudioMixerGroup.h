#pragma once
#include <string>

namespace sawari {

// A named bus that scenes route sources to. Our mixer has one bus; the name is kept for scenes
// that carry it.
struct AudioMixerGroup {
    std::string name;
};

}  // namespace sawari
