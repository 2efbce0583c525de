#pragma once
// Numbers read from outside files (stored settings, remote configuration): a value the type
// cannot hold reads as the caller's default, never as a wrapped or undefined one.
#include <nlohmann/json.hpp>

namespace sawari {

int JsonIntOr(const nlohmann::json& value, int defaultValue);
float JsonFloatOr(const nlohmann::json& value, float defaultValue);

}  // namespace sawari
