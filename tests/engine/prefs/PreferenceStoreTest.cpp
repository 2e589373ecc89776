/*
 * Tests the typed values behind the static Prefs calls and the SQLite file that keeps them. Writes
 * are readable at once and reach the file at a step, a Save or a quit, so the storage tests write,
 * commit, reopen the file in a new engine and read back. Further tests replace the file with junk
 * or make a commit fail halfway, and check the log messages along with the data. The rest cover
 * the name given to a damaged file and the JSON dump.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PrefsJson.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "platform/TempDir.h"

namespace {

using engine::Prefs;
namespace fs = std::filesystem;

// Turns echo off and captures the log for the length of a test, so messages can be checked
// afterwards.
struct Quiet {
    Quiet() {
        engine::Log::SetEcho(false);
        engine::Log::StartCapture();
    }
    ~Quiet() { engine::Log::SetEcho(true); }
};

// An engine whose store lives in a file of the test's folder.
struct StoreFixture : ::testing::Test {
    // Declared first and so destroyed last: echo stays off while the engine is torn down.
    Quiet quiet;
    TempDir dir;
    fs::path file = dir / "prefs.db";
    // Declared below dir, so the engine is destroyed before the folder object.
    std::unique_ptr<engine::Engine> e;

    void Open() {
        // The old engine has to go first. Assigning the new one directly would construct it while
        // the old one still existed.
        e.reset();
        e = std::make_unique<engine::Engine>();
        e->SetPreferenceStore(engine::OpenSqlitePreferenceStore(file));
    }
    void Reopen() { Open(); }
    void SetUp() override { Open(); }
};

TEST(Prefs, ReadsTheCallersDefaultForMissingKeysAndOtherTypes) {
    engine::Engine e;
    Prefs::SetInt("int", 7);
    Prefs::SetFloat("float", 1.5f);
    Prefs::SetString("text", "hello");
    struct Case {
        // Reading a key as another type gives the caller's default and converts nothing: the int 7
        // read as a float is -1.
        const char* key;
        int asInt;
        float asFloat;
        std::string asText;
    } const cases[] = {
        {"int", 7, -1.f, "dflt"},
        {"float", -1, 1.5f, "dflt"},
        {"text", -1, -1.f, "hello"},
        {"missing", -1, -1.f, "dflt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Prefs::GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(Prefs::GetFloat(c.key, -1.f), c.asFloat);
        EXPECT_EQ(Prefs::GetString(c.key, "dflt"), c.asText);
    }
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetString("missing"), "");
    Prefs::SetString("int", "now text");  // a key takes the type of its last write
    EXPECT_EQ(Prefs::GetInt("int", -1), -1);
    EXPECT_EQ(Prefs::GetString("int"), "now text");
}

TEST_F(StoreFixture, AStepsChangesAreThereAfterReopening) {
    Prefs::SetInt("TotalCoins", 250);
    Prefs::SetFloat("fillAmount", 1.0f);  // whole, yet still a float
    Prefs::SetString("MyId", "Player_1");
    Prefs::SetInt("gone", 1);
    // Commits "gone", so that the later delete has to remove a stored row and not just a pending
    // write.
    e->Step();
    Prefs::DeleteKey("gone");
    e->Step();
    Reopen();
    EXPECT_EQ(Prefs::GetInt("TotalCoins"), 250);
    EXPECT_EQ(Prefs::GetFloat("fillAmount", -1), 1.0f);
    // The default comes back, which shows that the float type survived the file although the value
    // is whole.
    EXPECT_EQ(Prefs::GetInt("fillAmount", -1), -1);
    EXPECT_EQ(Prefs::GetString("MyId"), "Player_1");
    EXPECT_FALSE(Prefs::HasKey("gone"));
    // Opening, committing and reopening an intact store must log nothing.
    EXPECT_TRUE(engine::Log::TakeCaptured().empty());
}

TEST_F(StoreFixture, DeleteAllThenSetKeepsOnlyTheNewKey) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    e->Step();
    // The delete and the new key fall in the same step, so their order must be kept: a and b,
    // already stored, go and c stays.
    Prefs::DeleteAll();
    Prefs::SetInt("c", 3);
    e->Step();
    Reopen();
    EXPECT_EQ(e->prefs().Count(), 1u);
    EXPECT_EQ(Prefs::GetInt("c"), 3);
}

TEST_F(StoreFixture, QuitAndSaveCommitWithoutAStep) {
    Prefs::SetInt("saved", 1);
    Prefs::Save();
    Prefs::SetInt("quit", 2);
    e->ApplicationQuit();
    // A crash now would lose nothing: copy the files as they are on disk and open the copy.
    fs::path copy = dir / "copy.db";
    // In write-ahead mode SQLite keeps recent commits in the "-wal" file until they are moved into
    // the main one, so the main file alone could lack them.
    for (const char* s : {"", "-wal"})
        if (fs::exists(file.string() + s)) fs::copy_file(file.string() + s, copy.string() + s);
    engine::Engine other;
    other.SetPreferenceStore(engine::OpenSqlitePreferenceStore(copy));
    EXPECT_EQ(Prefs::GetInt("saved"), 1);
    EXPECT_EQ(Prefs::GetInt("quit"), 2);
}

// Each text is used as a key and as a value, and again inside the key of an int, so quoting, odd
// bytes and length are tried in both places.
TEST_F(StoreFixture, HostileKeysAndValuesComeBackUnchanged) {
    const std::string cases[] = {
        "",
        "plain",
        "it's \"quoted\"",
        "'); DROP TABLE prefs; --",
        "\" OR 1=1 --",
        "\x01\x02\x7f\xff\xfe binary-looking",
        "line\nbreak\ttab\\back",
        "Ünïcödé ✿ 名前",
        std::string(5000, 'x'),
    };
    int i = 0;
    for (const auto& text : cases) {
        Prefs::SetString(text, text);
        Prefs::SetInt("int " + text, i++);
    }
    e->Step();
    Reopen();
    i = 0;
    for (const auto& text : cases) {
        // Shortened because one of the texts is 5000 characters long.
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_EQ(Prefs::GetString(text, "missing"), text);
        EXPECT_EQ(Prefs::GetInt("int " + text, -1), i++);
    }
    // Nine texts with two keys each make 18, so no two keys were merged and none was added.
    EXPECT_EQ(e->prefs().Count(), 2 * std::size(cases));
}

TEST_F(StoreFixture, ADamagedFileIsSetAsideAndTheGameStartsClean) {
    // Closes the store before its file is overwritten.
    e.reset();
    // Leftover side files belong to the old database and could affect how SQLite reads the new
    // contents.
    for (const char* s : {"-wal", "-shm"}) fs::remove(file.string() + s);
    std::string junk;
    for (int i = 0; i < 400; ++i) junk += "this is not a database ";
    std::ofstream(file, std::ios::binary) << junk;

    Open();
    EXPECT_TRUE(engine::Log::Contains("cannot read", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Log::Contains("moved to", engine::LogLevel::Error));
    EXPECT_EQ(e->prefs().Count(), 0u);
    std::vector<fs::path> aside;
    for (auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("prefs.db.damaged-")) aside.push_back(entry.path());
    // An ASSERT, because aside[0] is read next.
    ASSERT_EQ(aside.size(), 1u);
    std::stringstream kept;
    kept << std::ifstream(aside[0], std::ios::binary).rdbuf();
    // The damaged file has to be kept byte for byte, not repaired or cut.
    EXPECT_EQ(kept.str(), junk);

    Prefs::SetInt("fresh", 1);  // and the clean store works
    e->Step();
    Reopen();
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
}

TEST_F(StoreFixture, AFailedCommitKeepsTheStepsWritesAndStoresThemWholeAtTheNextStep) {
    Prefs::SetInt("a", 1);
    e->Step();
    // A second connection to the file: it reads what is on disk, and its trigger makes the
    // write of "blocked" fail inside the store's transaction, after "a" was written in it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Closes the connection even when a failed ASSERT leaves the test early.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closeOther(other, &sqlite3_close);
    auto exec = [&](const char* sql) { return sqlite3_exec(other, sql, nullptr, nullptr, nullptr); };
    // Reads the rows through the second connection, so it sees committed data and not what the
    // store holds in memory. Every value must be an integer, as std::stoi throws on other text.
    auto onDisk = [&] {
        std::map<std::string, int> rows;
        sqlite3_exec(
            other, "SELECT key, value FROM prefs",
            [](void* out, int, char** row, char**) {
                (*static_cast<std::map<std::string, int>*>(out))[row[0]] = std::stoi(row[1]);
                // Zero tells SQLite to go on with the next row; any other value stops the query.
                return 0;
            },
            &rows, nullptr);
        return rows;
    };
    ASSERT_EQ(exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'blocked' "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              SQLITE_OK);

    Prefs::SetInt("a", 2);
    Prefs::SetInt("blocked", 3);
    Prefs::SetInt("z", 4);
    e->Step();
    EXPECT_TRUE(engine::Log::Contains("commit failed", engine::LogLevel::Error));
    // The new value of a was written before "blocked" failed, so finding the old 1 shows that the
    // whole transaction was rolled back.
    EXPECT_EQ(onDisk(), (std::map<std::string, int>{{"a", 1}})) << "nothing of the failed step is on disk";
    EXPECT_EQ(Prefs::GetInt("a"), 2);  // the game reads on
    EXPECT_EQ(Prefs::GetInt("blocked"), 3);

    // Dropping the trigger needs the write lock, which an unfinished write transaction would still
    // hold.
    ASSERT_EQ(exec("DROP TRIGGER refuse"), SQLITE_OK) << "the failed commit left no transaction open";
    // Nothing is set in between, so this step can store just what was kept from the failed one.
    e->Step();
    EXPECT_EQ(onDisk(), (std::map<std::string, int>{{"a", 2}, {"blocked", 3}, {"z", 4}}));
    EXPECT_TRUE(engine::Log::Contains("writing works again", engine::LogLevel::Warning));
    Reopen();
    EXPECT_EQ(Prefs::GetInt("a"), 2);
    EXPECT_EQ(Prefs::GetInt("blocked"), 3);
    EXPECT_EQ(Prefs::GetInt("z"), 4);
}

TEST(Prefs, DamagedNamesCarryAUtcStamp) {
    // The number is exactly 20,819 days of 86,400 seconds after the Unix epoch, hence the time
    // part of zeros.
    EXPECT_EQ(engine::DamagedStoreName("/d/prefs.db", 1'798'761'600).string(), "/d/prefs.db.damaged-20270101-000000");
}

TEST(Prefs, DumpShowsEveryKeyOrOne) {
    engine::Engine e;
    Prefs::SetInt("TotalCoins", 5);
    Prefs::SetFloat("fillAmount", 0.15f);
    Prefs::SetString("MyId", "A \"name\"");
    // Keys come out in byte order, capitals before small letters, not in the order they were set.
    // The float prints as 0.15, without the extra digits of its binary value.
    EXPECT_EQ(engine::DumpPrefsJson(), R"({"prefs":{"MyId":"A \"name\"","TotalCoins":5,"fillAmount":0.15}})");
    EXPECT_EQ(engine::DumpPrefsJson("TotalCoins"), R"({"key":"TotalCoins","type":"int","value":5})");
    // A missing key still gives a complete object, with null as type and value.
    EXPECT_EQ(engine::DumpPrefsJson("nope"), R"({"key":"nope","type":null,"value":null})");
}

}  // namespace
