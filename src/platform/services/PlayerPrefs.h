#pragma once
// The settings store game code reads and writes by key. In memory until the app chooses a file
// with Open(); every change is handed to the background writer at once, so nothing waits for a
// clean exit and no frame waits for the disk. Save() writes and waits.
#include <string>
#include <string_view>

#include "platform/services/Settings.h"

namespace sawari {

class PlayerPrefs {
public:
    static bool Open(const std::string& path);
    // Back to an empty in-memory store (tests).
    static void UseMemory();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    static Settings& store();
};

}  // namespace sawari
