#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sawari {

// What a melee hit does to what it meets.
struct HitProperties {
    // Tags of objects a hit damages; empty damages anything with health but the attacker.
    std::vector<std::string> hitDamageTags;
    // Layer mask of surfaces that throw the weapon back (walls, rocks); 0 turns recoil off.
    int32_t hitRecoilLayer = 1;
};

}  // namespace sawari
