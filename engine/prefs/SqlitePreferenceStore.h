#pragma once
#include <filesystem>
#include <memory>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// The persistent store: one SQLite file (WAL, synchronous NORMAL) loaded whole into memory
// at open. A step's changes go to disk in one transaction, so a crash loses at most the
// step that was running. A damaged or unreadable file is set aside under a time-stamped
// name and the game starts clean; if even a clean file cannot be made, the store keeps
// values in memory for this run (the error says so).
std::unique_ptr<PreferenceStore> OpenSqlitePreferenceStore(const std::filesystem::path& file);

// The name a damaged store file is moved to: "<file>.damaged-YYYYMMDD-HHMMSS" (UTC).
std::filesystem::path DamagedStoreName(const std::filesystem::path& file, int64_t utcSeconds);

}  // namespace engine
