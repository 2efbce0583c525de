/*
 * Forwards keyed reads and writes to one process-wide Settings object. Each setter and delete
 * changes the values in memory and then calls Save, so callers need no save of their own. Open
 * picks the file, and UseMemory swaps in a fresh store.
 */
#include "platform/services/PlayerPrefs.h"

namespace sawari {

Settings& PlayerPrefs::store() {
    static Settings settings;
    return settings;
}

bool PlayerPrefs::Open(const std::string& path) {
    return store().Open(path);
}
void PlayerPrefs::UseMemory() {
    store().Save();  // what is queued reaches the file it was meant for
    store() = Settings();
}

int PlayerPrefs::GetInt(std::string_view key, int d) {
    return store().GetInt(key, d);
}
float PlayerPrefs::GetFloat(std::string_view key, float d) {
    return store().GetFloat(key, d);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view d) {
    return store().GetString(key, d);
}
// If Settings refuses the value, nothing new is marked as changed, and the Save that follows
// writes only when an earlier change is still pending.
void PlayerPrefs::SetInt(std::string_view key, int value) {
    store().SetInt(key, value);
    store().Save();
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    store().SetFloat(key, value);
    store().Save();
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    store().SetString(key, value);
    store().Save();
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    store().DeleteKey(key);
    store().Save();
}
void PlayerPrefs::DeleteAll() {
    store().DeleteAll();
    store().Save();
}
bool PlayerPrefs::Save() {
    return store().Save();
}

}  // namespace sawari
