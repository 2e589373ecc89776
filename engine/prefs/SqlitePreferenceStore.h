#pragma once
#include <filesystem>
#include <memory>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// The persistent store: one SQLite file (WAL, synchronous NORMAL) loaded whole into memory
// at open. A step's changes go to disk in one transaction, so a crash loses at most the
// step that was running. The log is copied into the main file at open, after every 30th
// commit, when it reaches 64 pages and on Save, so losing the log while the game is down
// costs at most the last 30 commits; a damaged log found at open is logged (and copied
// aside). A file SQLite reports as damaged is set aside under a time-stamped name and the
// game starts clean. Any other failure to open (a full disk, an I/O error, a file in use)
// keeps the file where it is: the run keeps its values in memory, and saving says that
// they were not stored.
std::unique_ptr<PreferenceStore> OpenSqlitePreferenceStore(const std::filesystem::path& file);

// The name a damaged store file is moved to: "<file>.damaged-YYYYMMDD-HHMMSS" (UTC).
std::filesystem::path DamagedStoreName(const std::filesystem::path& file, int64_t utcSeconds);

}  // namespace engine
