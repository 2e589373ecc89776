// The store under a full disk, I/O errors and a damaged or lost write-ahead log.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/prefs/WalCheck.h"
#include "platform/TempDir.h"
#include "support/FaultyVfs.h"

namespace {

namespace fs = std::filesystem;

// A missing key and a value of another type both give -1. The tests store numbers of 1 and up, so
// -1 can't pass for a stored value.
int IntIn(const engine::PreferenceStore& s, const std::string& key) {
    const engine::PrefValue* v = s.Find(key);
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : -1;
}

// The stream buffer iterators read raw bytes and skip no whitespace. A file that can't be opened
// gives an empty string, not an error.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The temporary stream is flushed and closed at the end of the statement, so a store opened on the
// next line sees the whole content.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// Lists bare file names in no fixed order, and doesn't descend into subfolders. Callers therefore
// check the count or emptiness, not positions.
std::vector<std::string> SetAside(const fs::path& dir) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".damaged-") != std::string::npos) names.push_back(e.path().filename());
    return names;
}

// `dir` must stay declared before `file`, whose initializer uses it. Stores are locals of the test
// bodies, so they close before the folder goes.
struct StoreFaults : ::testing::Test {
    TempDir dir;
    fs::path file = dir / "prefs.db";

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::StartCapture();
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    // The files as a crash would leave them while `store` is open: the main file, and the
    // log unless it was lost.
    fs::path CrashImage(const std::string& name, bool withLog = true) {
        // The copy is taken while the store is still open, because SQLite normally moves the log
        // into the main file and deletes it when the last connection closes. Copying after that
        // would show an orderly exit, not a crash.
        fs::path copy = dir / name;
        fs::copy_file(file, copy);
        // SQLite finds a log by the main file's name plus "-wal", so the copied log has to take
        // the copy's name.
        if (withLog && fs::exists(file.string() + "-wal")) fs::copy_file(file.string() + "-wal", copy.string() + "-wal");
        return copy;
    }
};

TEST_F(StoreFaults, AFullDiskOrAnIoErrorAtOpenKeepsTheFileForALaterLaunch) {
    {
        // The inner block closes the store, so 250 is on disk before any fault is switched on.
        auto store = engine::OpenSqlitePreferenceStore(file);
        store->Set("TotalCoins", 250);
        store->Save();
    }
    struct Case {
        const char* what;
        int code;
        // True when reads still work and writes alone fail, as on a full disk. The I/O error case
        // fails reads as well.
        bool writesOnly;
    } const cases[] = {{"full disk", SQLITE_FULL, true}, {"I/O error", SQLITE_IOERR, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Log::StartCapture();
        {
            // Declared before `store`, so it is destroyed after it: the store's closing also runs
            // under the fault.
            testsupport::FaultyVfs faults;
            faults.Fail(c.code, 0, c.writesOnly);
            auto store = engine::OpenSqlitePreferenceStore(file);
            store->Set("TotalCoins", 400);
            store->CommitStep();
            store->Save();  // as at quit
            // Without this check the case could pass with no fault ever having reached the store.
            EXPECT_GT(faults.failures(), 0);
        }
        EXPECT_TRUE(SetAside(dir.path()).empty());
        EXPECT_FALSE(engine::Log::Contains("moved to"));
        // The fault may show at open or first at a commit, depending on whether reads still work,
        // so either message will do.
        EXPECT_TRUE(engine::Log::Contains("not stored", engine::LogLevel::Error) ||
                    engine::Log::Contains("commit failed", engine::LogLevel::Error));
        // Space again: the next launch finds everything the healthy file held.
        auto again = engine::OpenSqlitePreferenceStore(file);
        // 250 and not 400: the failed run left no trace. `again` closes at the end of the pass, so
        // the second case starts from the same healthy file.
        EXPECT_EQ(IntIn(*again, "TotalCoins"), 250);
    }
}

TEST_F(StoreFaults, AStoreThatCannotOpenSaysAtQuitThatTheRunWasNotStored) {
    {
        auto store = engine::OpenSqlitePreferenceStore(file);
        store->Set("kept", 1);
    }
    testsupport::FaultyVfs faults;
    faults.Fail(SQLITE_IOERR);
    auto store = engine::OpenSqlitePreferenceStore(file);
    EXPECT_TRUE(engine::Log::Contains("is kept as it is", engine::LogLevel::Error));
    // A save with no changes loses nothing, so it must not report a loss. The report is due only
    // once Set has changed something, as below.
    store->Save();
    EXPECT_FALSE(engine::Log::Contains("not stored"));  // nothing changed yet
    store->Set("new", 2);
    store->CommitStep();
    store->Save();
    EXPECT_TRUE(engine::Log::Contains("this run's changes were not stored", engine::LogLevel::Error));
}

// The store stays open throughout, so the value in the main file can't come from a checkpoint at
// close. A main file that lagged further would give an earlier step, or -1 if it had no value at
// all.
TEST_F(StoreFaults, TheMainFileLagsTheLogByAtMostThirtyCommits) {
    auto store = engine::OpenSqlitePreferenceStore(file);
    for (int step = 1; step <= 30; ++step) {
        store->Set("step", step);
        store->CommitStep();
    }
    // The log lost while the game is down: the main file alone still holds the thirtieth.
    auto lost = engine::OpenSqlitePreferenceStore(CrashImage("lost.db", false));
    EXPECT_EQ(IntIn(*lost, "step"), 30);
}

TEST_F(StoreFaults, ALogLeftByACrashGoesIntoTheMainFileAtOpen) {
    auto store = engine::OpenSqlitePreferenceStore(file);
    store->Set("coins", 7);
    store->CommitStep();
    const fs::path crashed = CrashImage("crashed.db");
    // The premise of the test: with no log in the image, the value would have come from the main
    // file and nothing would be proved.
    ASSERT_TRUE(fs::exists(crashed.string() + "-wal"));
    auto reopened = engine::OpenSqlitePreferenceStore(crashed);
    EXPECT_EQ(IntIn(*reopened, "coins"), 7);
    // Had the log gone right after that launch, nothing would be lost.
    fs::copy_file(crashed, dir / "main-only.db");
    // `reopened` is still open when the main file is copied, so the 7 got there when it opened the
    // file, not when it closed.
    auto mainOnly = engine::OpenSqlitePreferenceStore(dir / "main-only.db");
    EXPECT_EQ(IntIn(*mainOnly, "coins"), 7);
}

TEST_F(StoreFaults, ADamagedLogIsLoggedAndKeptAside) {
    auto store = engine::OpenSqlitePreferenceStore(file);
    for (int step = 1; step <= 6; ++step) {
        store->Set("key" + std::to_string(step), step);
        store->CommitStep();
    }
    const fs::path crashed = CrashImage("crashed.db");
    std::string wal = Bytes(crashed.string() + "-wal");
    // A frame in SQLite's log is a 24-byte header and one page, here 4096 bytes. The frames follow
    // a 32-byte file header.
    const size_t frame = 24 + 4096;
    // At least four frames, so that intact ones follow the damaged second frame. Damage in the
    // last frame would look like a write cut short by the crash.
    ASSERT_GE(wal.size(), 32 + 4 * frame);
    // The offset is 32 + 4120 + 24 + 100 = 4276: past the file header, the first frame and the
    // second frame's header, then 100 bytes into its page. XOR with a nonzero value is sure to
    // change the byte.
    wal[32 + frame + 24 + 100] ^= 0x5a;  // inside the second frame's page
    WriteBytes(crashed.string() + "-wal", wal);

    engine::Log::StartCapture();
    auto reopened = engine::OpenSqlitePreferenceStore(crashed);
    EXPECT_TRUE(engine::Log::Contains("write-ahead log", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Log::Contains("damaged", engine::LogLevel::Error));
    EXPECT_EQ(SetAside(dir.path()).size(), 1u);  // the log's copy; the main file stays
    EXPECT_TRUE(fs::exists(crashed));
}

TEST_F(StoreFaults, TheLogCheckTellsACrashCutFromDamage) {
    auto store = engine::OpenSqlitePreferenceStore(file);
    for (int step = 1; step <= 6; ++step) {
        store->Set("key" + std::to_string(step), step);
        store->CommitStep();
    }
    // Read while the store is open, since an orderly close would normally remove the log.
    const std::string wal = Bytes(file.string() + "-wal");
    const size_t frame = 24 + 4096;
    // Whole frames after the 32-byte header; the division drops any partial one at the end.
    const size_t frames = (wal.size() - 32) / frame;
    ASSERT_GE(frames, 4u);
    // Works on a copy, so each case differs from the good log by one bit.
    auto flipped = [&](size_t at) {
        std::string w = wal;
        w[at] ^= 0x01;
        return w;
    };
    // The rule behind the table: a bad or short tail is what a crash leaves, while a bad header,
    // or a bad frame with good ones after it, is damage. Cutting 1000 bytes shortens just the last
    // 4120-byte frame, and size - 10 lies in that frame's page. Offset 32 + 4120 + 50 falls in the
    // second frame's page, and 20 in the file header.
    struct Case {
        const char* what;
        std::string bytes;
        bool damaged;
    } const cases[] = {
        {"no log", "", false},
        {"a header alone", wal.substr(0, 32), false},
        {"a whole log", wal, false},
        {"a torn last frame", wal.substr(0, wal.size() - 1000), false},
        {"a bad last frame", flipped(wal.size() - 10), false},
        {"a bad frame in the middle", flipped(32 + frame + 50), true},
        {"a bad header", flipped(20), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::WalCheck check = engine::CheckWriteAheadLog(c.bytes);
        EXPECT_EQ(check.damaged, c.damaged);
    }
    // An intact log must count in full, so the check can't stop early and still call the log
    // undamaged.
    EXPECT_EQ(engine::CheckWriteAheadLog(wal).goodFrames, frames);
}

}  // namespace
