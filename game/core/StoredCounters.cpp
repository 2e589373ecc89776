/*
 * Reads and raises counters kept in the preferences. Reading leaves a negative value stored, but
 * adding replaces it: -7 plus 50 is stored as 50.
 */
#include "game/core/StoredCounters.h"

#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace game {

int ReadStoredCount(std::string_view key) {
    const int value = engine::Prefs::GetInt(key);
    if (value >= 0) return value;
    engine::Log::Error("The stored count '{}' is {}, which no play can reach; it is taken as 0", key, value);
    return 0;
}

int AddToStoredCount(std::string_view key, int amount) {
    const int value = SaturatingAdd(ReadStoredCount(key), amount);
    engine::Prefs::SetInt(key, value);
    return value;
}

}  // namespace game
