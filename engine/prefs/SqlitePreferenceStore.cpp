#include "engine/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Log.h"
#include "engine/prefs/WalCheck.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The value's type travels in its own column, so a float that happens to be whole never
// reads back as an integer.
enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

struct OpenError {
    int code = SQLITE_OK;
    std::string text;
    explicit operator bool() const { return code != SQLITE_OK; }
};

bool IsBusy(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// The main file may lag the log by this many commits at most: a log lost while the game
// is down then costs at most that many steps of changes. Each checkpoint copies what those
// commits wrote, so the work of one step stays small.
constexpr int kCommitsPerCheckpoint = 30;
// SQLite's own checkpoint once the log reaches this many pages, for steps that write a lot.
constexpr int kAutoCheckpointPages = 64;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A damaged log found at open is kept aside for a look, then the store goes on with what
// SQLite could read of it.
void ReportDamagedLog(const fs::path& file) {
    const fs::path wal = file.string() + "-wal";
    std::error_code ec;
    if (!fs::is_regular_file(wal, ec)) return;
    WalCheck check = CheckWriteAheadLog(ReadBytes(wal));
    if (!check.damaged) return;
    fs::path copy = DamagedStoreName(wal, int64_t(std::time(nullptr)));
    fs::copy_file(wal, copy, fs::copy_options::overwrite_existing, ec);
    Log::Error("Preference store: the write-ahead log '{}' is damaged after {} good frames; {} later frames are lost{}",
               wal.string(), check.goodFrames, check.laterFrames,
               ec ? "" : fmt::format(" (a copy is kept as '{}')", copy.string()));
}

// Moves the file and its WAL companions out of the way; false if the main file stays.
bool SetAside(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return true;
    fs::path target = DamagedStoreName(file, int64_t(std::time(nullptr)));
    for (int n = 1; fs::exists(target, ec); ++n)
        target = DamagedStoreName(file, int64_t(std::time(nullptr))).string() + "-" + std::to_string(n);
    fs::rename(file, target, ec);
    if (ec) {
        Log::Error("Preference store: could not move the damaged file '{}' aside: {}", file.string(), ec.message());
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file.string() + suffix;
        std::error_code sideEc;
        if (fs::exists(side, sideEc)) fs::rename(side, target.string() + suffix, sideEc);
    }
    Log::Error("Preference store: the damaged file was moved to '{}'; starting with a clean store", target.string());
    return true;
}

class SqlitePreferenceStore final : public PreferenceStore {
public:
    explicit SqlitePreferenceStore(fs::path file) : file_(std::move(file)) {}
    ~SqlitePreferenceStore() override {
        CommitStep();
        Close();
    }

    OpenError Open() {
        std::error_code ec;
        if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
        int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, 2000);
        ReportDamagedLog(file_);
        // A reset log is cut back to nothing, so a log found later holds only this run's frames.
        for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA journal_size_limit=0", kSchema})
            if ((rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)) != SQLITE_OK) return Fail(rc);
        sqlite3_wal_autocheckpoint(db_, kAutoCheckpointPages);
        if (OpenError e = Load()) return e;
        // What an earlier run left in the log goes into the main file now. A checkpoint that
        // can't run (a full disk) leaves the log as it is, still read at the next open.
        rc = sqlite3_exec(db_, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
        if (IsDamage(rc)) return Fail(rc);
        if (rc != SQLITE_OK) Log::Warning("Preference store: the log could not be copied into '{}' ({})", file_.string(), sqlite3_errmsg(db_));
        struct {
            sqlite3_stmt** stmt;
            const char* sql;
        } const statements[] = {
            {&begin_, "BEGIN IMMEDIATE"},
            {&commit_, "COMMIT"},
            {&rollback_, "ROLLBACK"},
            {&upsert_, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
            {&remove_, "DELETE FROM prefs WHERE key = ?1"},
            {&clear_, "DELETE FROM prefs"},
            {&checkpoint_, "PRAGMA wal_checkpoint(PASSIVE)"},
        };
        for (auto& s : statements)
            if ((rc = sqlite3_prepare_v2(db_, s.sql, -1, s.stmt, nullptr)) != SQLITE_OK) return Fail(rc);
        return {};
    }

    void Close() {
        for (sqlite3_stmt** s : {&begin_, &commit_, &rollback_, &upsert_, &remove_, &clear_, &checkpoint_}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
    }

    void CommitStep() override {
        if (dirty_.empty() && !clearedAll_) return;
        if (!db_) return;
        int rc = WriteDirty();
        if (rc == SQLITE_OK) {
            dirty_.clear();
            clearedAll_ = false;
            if (failing_) Log::Warning("Preference store: writing works again");
            failing_ = false;
            if (++commitsSinceCheckpoint_ >= kCommitsPerCheckpoint) Checkpoint();
            return;
        }
        if (IsDamage(rc)) {
            Rebuild(rc);
            return;
        }
        // Kept dirty: the next step tries again, so nothing is lost while the disk recovers.
        if (!failing_) Log::Error("Preference store: commit failed ({}); will retry", sqlite3_errstr(rc));
        failing_ = true;
    }

    void Save() override {
        CommitStep();
        // With synchronous NORMAL a checkpoint is what reaches the disk for sure.
        Checkpoint();
    }

private:
    void Checkpoint() {
        if (!db_) return;
        sqlite3_step(checkpoint_);
        sqlite3_reset(checkpoint_);
        commitsSinceCheckpoint_ = 0;
    }

    OpenError Fail(int rc) {
        OpenError e{rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)};
        Close();
        return e;
    }

    OpenError Load() {
        sqlite3_stmt* select = nullptr;
        int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        size_t skipped = 0;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            auto* k = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            std::string key(k ? k : "", size_t(sqlite3_column_bytes(select, 0)));
            std::optional<PrefValue> v = ReadValue(select);
            if (!v) {
                ++skipped;
                continue;
            }
            values_.emplace(std::move(key), std::move(*v));
        }
        sqlite3_finalize(select);
        if (rc != SQLITE_DONE) {
            values_.clear();
            return Fail(rc);
        }
        if (skipped) Log::Error("Preference store: {} damaged entries in '{}' were skipped", skipped, file_.string());
        return {};
    }

    static std::optional<PrefValue> ReadValue(sqlite3_stmt* s) {
        const int type = sqlite3_column_type(s, 2);
        switch (sqlite3_column_int(s, 1)) {
            case kInt: {
                if (type != SQLITE_INTEGER) return std::nullopt;
                sqlite3_int64 v = sqlite3_column_int64(s, 2);
                if (v < INT_MIN || v > INT_MAX) return std::nullopt;
                return PrefValue(int(v));
            }
            case kFloat:
                if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
                return PrefValue(float(sqlite3_column_double(s, 2)));
            case kText: {
                if (type != SQLITE_TEXT) return std::nullopt;
                auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
                return PrefValue(std::string(t ? t : "", size_t(sqlite3_column_bytes(s, 2))));
            }
            default: return std::nullopt;
        }
    }

    static int Run(sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
    }

    int BindValue(const PrefValue& v) {
        if (auto* i = std::get_if<int>(&v)) {
            sqlite3_bind_int(upsert_, 2, kInt);
            return sqlite3_bind_int(upsert_, 3, *i);
        }
        if (auto* f = std::get_if<float>(&v)) {
            sqlite3_bind_int(upsert_, 2, kFloat);
            return sqlite3_bind_double(upsert_, 3, double(*f));
        }
        const auto& t = std::get<std::string>(v);
        sqlite3_bind_int(upsert_, 2, kText);
        return sqlite3_bind_text(upsert_, 3, t.data(), int(t.size()), SQLITE_STATIC);
    }

    int WriteOne(const std::string& key, const std::optional<PrefValue>& value) {
        sqlite3_stmt* s = value ? upsert_ : remove_;
        int rc = sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (rc == SQLITE_OK && value) rc = BindValue(*value);
        if (rc != SQLITE_OK) {
            sqlite3_clear_bindings(s);
            return rc;
        }
        return Run(s);
    }

    int WriteDirty() {
        int rc = Run(begin_);
        if (rc != SQLITE_OK) return rc;
        if (clearedAll_) rc = Run(clear_);
        for (auto it = dirty_.begin(); rc == SQLITE_OK && it != dirty_.end(); ++it) rc = WriteOne(it->first, it->second);
        if (rc == SQLITE_OK) rc = Run(commit_);
        if (rc != SQLITE_OK && !sqlite3_get_autocommit(db_)) Run(rollback_);
        return rc;
    }

    // Damage found while running: set the file aside and write everything we hold anew.
    void Rebuild(int rc) {
        Log::Error("Preference store: '{}' is damaged ({})", file_.string(), sqlite3_errstr(rc));
        Close();
        auto held = std::move(values_);
        values_.clear();
        if (!SetAside(file_) || Open()) {
            Log::Error("Preference store: could not start a clean file; values are kept in memory only");
            values_ = std::move(held);
            dirty_.clear();
            clearedAll_ = false;
            return;
        }
        values_ = std::move(held);
        dirty_.clear();
        clearedAll_ = true;
        for (auto& [k, v] : values_) dirty_.emplace(k, v);
        CommitStep();
    }

    fs::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    sqlite3_stmt* checkpoint_ = nullptr;
    bool failing_ = false;
    int commitsSinceCheckpoint_ = 0;
};

// The store of a run whose file could not be opened for a reason other than damage (a full
// disk, an I/O error, another process): the file stays as it is, and the run keeps its
// values in memory. Saving says that they are not stored.
class UnsavedPreferenceStore final : public PreferenceStore {
public:
    UnsavedPreferenceStore(fs::path file, std::string why) : file_(std::move(file)), why_(std::move(why)) {}
    ~UnsavedPreferenceStore() override { Save(); }

    void CommitStep() override {
        if (!dirty_.empty() || clearedAll_) changed_ = true;
        dirty_.clear();
        clearedAll_ = false;
    }
    void Save() override {
        CommitStep();
        if (!changed_) return;
        changed_ = false;
        Log::Error("Preference store: this run's changes were not stored: '{}' could not be opened ({})",
                   file_.string(), why_);
    }

private:
    fs::path file_;
    std::string why_;
    bool changed_ = false;
};

}  // namespace

fs::path DamagedStoreName(const fs::path& file, int64_t utcSeconds) {
    std::time_t t = std::time_t(utcSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    return file.string() + ".damaged-" + stamp;
}

std::unique_ptr<PreferenceStore> OpenSqlitePreferenceStore(const fs::path& file) {
    auto store = std::make_unique<SqlitePreferenceStore>(file);
    OpenError e = store->Open();
    if (!e) return store;
    if (IsBusy(e.code)) {
        Log::Error("Preference store: '{}' is in use by another process ({}); values are kept in memory only",
                   file.string(), e.text);
        return std::make_unique<UnsavedPreferenceStore>(file, e.text);
    }
    // Only a file SQLite calls damaged is set aside: a full disk or an I/O error says nothing
    // about the file, which a later launch will read whole.
    if (!IsDamage(e.code)) {
        Log::Error("Preference store: cannot open '{}' ({}); the file is kept as it is and values are kept in "
                   "memory only for this run",
                   file.string(), e.text);
        return std::make_unique<UnsavedPreferenceStore>(file, e.text);
    }
    Log::Error("Preference store: cannot read '{}' ({})", file.string(), e.text);
    if (SetAside(file)) {
        store = std::make_unique<SqlitePreferenceStore>(file);
        e = store->Open();
        if (!e) return store;
        Log::Error("Preference store: a clean file could not be made either ({})", e.text);
    }
    Log::Error("Preference store: values are kept in memory only for this run");
    return std::make_unique<UnsavedPreferenceStore>(file, e.text);
}

}  // namespace engine
