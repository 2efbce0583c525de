#pragma once
// The one mission value kept on the device: how many times a car entered the garage ("a").
namespace sawari::mission {

inline constexpr const char* kGarageCountKey = "a";
int LoadGarageCount();
void StoreGarageCount(int count);

}  // namespace sawari::mission
