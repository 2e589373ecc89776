/*
 * Checks which paths the file calls accept, and that a write either replaces a whole file or
 * leaves things as they were. The fixture puts a data folder inside a temporary one, so tests can
 * also look at what lies beside it. Relative paths start in the data folder's "files" subfolder,
 * and absolute ones must end up within the data folder after their dots and links are followed. A
 * refusal shows as nullopt or false, with the reason in the captured log.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "platform/Files.h"
#include "platform/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::DataFolder;
using platform::Files;

// The order of the members matters: data is made from dir and persistent from data. The temporary
// folder is destroyed last.
struct FilesFixture : ::testing::Test {
    TempDir dir;
    DataFolder data{dir / "data"};
    std::string persistent = data.persistentDataPath();

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::StartCapture();
    }
    void TearDown() override { engine::Log::SetEcho(true); }
};

// Since persistent is root/files, one ".." reaches the root, which is still allowed, and a second
// one leaves it. The "data-other" row shares its first letters with the data folder, so comparing
// paths as plain text would wrongly let it in.
TEST_F(FilesFixture, PathsStayInsideTheDataFolder) {
    const fs::path root = data.root();
    struct Case {
        std::string path;
        std::optional<fs::path> resolved;
    } const cases[] = {
        {persistent + "/../Sorvenna DressUp/File.txt", root / "Sorvenna DressUp/File.txt"},
        {persistent + "/../Sorvenna DressUp/", root / "Sorvenna DressUp"},
        {persistent + "/a/./b/../c.txt", root / "files/a/c.txt"},
        {"notes/today.txt", root / "files/notes/today.txt"},
        {persistent + "/..", root},
        {persistent + "/../../x", std::nullopt},
        {persistent + "/../../data-other/x", std::nullopt},
        {"../../x", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(data.Resolve(c.path), c.resolved);
    }
    EXPECT_TRUE(engine::Log::Contains("leads outside the data folder", engine::LogLevel::Error));
}

// The path looks harmless as text, so the link has to be followed on disk before the path can be
// judged.
TEST_F(FilesFixture, ALinkOutOfTheFolderIsRefused) {
    fs::create_directories(data.root() / "files");
    fs::create_directories(dir / "outside");
    fs::create_directory_symlink(dir / "outside", data.root() / "files/link");
    EXPECT_FALSE(Files::WriteAllText("link/x.txt", "escaped"));
    EXPECT_FALSE(fs::exists(dir / "outside/x.txt"));
}

TEST_F(FilesFixture, TheNamesListIsWrittenWholeAndReplaced) {
    const std::string dirPath = persistent + "/../Sorvenna DressUp/";
    const std::string file = dirPath + "File.txt";
    EXPECT_FALSE(Files::DirectoryExists(dirPath));
    ASSERT_TRUE(Files::CreateDirectory(dirPath));
    EXPECT_TRUE(Files::DirectoryExists(dirPath));
    ASSERT_TRUE(Files::WriteAllText(file, "first, longer text"));
    // The second text is shorter on purpose: written over the first without truncation, it would
    // leave "second longer text".
    ASSERT_TRUE(Files::WriteAllText(file, "second"));
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_EQ(Files::ReadAllText(file), "second");
    std::vector<std::string> left;
    for (auto& e : fs::directory_iterator(data.root() / "Sorvenna DressUp")) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"File.txt"});  // no temporary file stays behind
}

// Writing doesn't create missing parent folders. Reading a missing file gives nullopt, which a
// caller can tell from an empty file.
TEST_F(FilesFixture, AWriteIntoAMissingFolderFailsCleanly) {
    EXPECT_FALSE(Files::WriteAllText(persistent + "/../Nowhere/File.txt", "x"));
    EXPECT_TRUE(engine::Log::Contains("cannot write", engine::LogLevel::Error));
    EXPECT_EQ(Files::ReadAllText(persistent + "/../Nowhere/File.txt"), std::nullopt);
}

}  // namespace

namespace {

// These paths lie inside the data folder, so the check for leaving it would pass them; they are
// refused by name. The list covers the store, its side files and damaged copies, the log, the lock
// and the services folder.
TEST_F(FilesFixture, WhatTheGameKeepsInTheFolderIsOutOfReach) {
    fs::create_directories(data.root() / "files");
    fs::create_directories(data.root() / "services");
    std::ofstream(data.root() / "prefs.db") << "the store";
    const std::string refused[] = {
        persistent + "/../prefs.db",
        "../prefs.db",
        persistent + "/../prefs.db-wal",
        persistent + "/../prefs.db-shm",
        persistent + "/../prefs.db.damaged-20270101-000000",
        persistent + "/../sorvenna.log",
        persistent + "/../sorvenna.lock",
        persistent + "/../services/firebase-remote-config.json",
        persistent + "/../services/",
    };
    for (const auto& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_EQ(data.Resolve(path), std::nullopt);
        EXPECT_FALSE(Files::WriteAllText(path, "overwritten"));
        EXPECT_EQ(Files::ReadAllText(path), std::nullopt);
    }
    EXPECT_TRUE(engine::Log::Contains("kept by the game itself", engine::LogLevel::Error));
    // Compares the content too, since a refused write must not have truncated the store before
    // returning false.
    std::stringstream store;
    store << std::ifstream(data.root() / "prefs.db").rdbuf();
    EXPECT_EQ(store.str(), "the store");
    // A link to the store is refused like the store.
    fs::create_symlink(data.root() / "prefs.db", data.root() / "files/alias.db");
    EXPECT_FALSE(Files::WriteAllText("alias.db", "overwritten"));
    // The root itself stays writable for other names, even one that starts much like the log's.
    EXPECT_TRUE(Files::WriteAllText(persistent + "/../Sorvenna DressUp.txt", "still allowed"));
}

// A temporary file made beside its target would, when the target is the data folder itself, land
// outside that folder. Checking afterwards could miss it if it were removed again, so creation is
// watched while the writes run.
TEST_F(FilesFixture, WritingTheFolderItselfCreatesNothingOutsideIt) {
    fs::create_directories(data.root() / "files");
    // Watches the folder around the data folder for anything created there, even briefly.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, dir.path().c_str(), IN_CREATE | IN_MOVED_TO), 0);
    // The first path is the root, and the other two both name its "files" folder.
    for (const std::string& path : {persistent + "/..", persistent, std::string(".")}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Files::WriteAllText(path, "x"));
    }
    char events[4096];
    // The descriptor is non-blocking, so with no event queued read returns -1 at once instead of
    // waiting.
    EXPECT_LE(read(watch, events, sizeof events), 0) << "a file was created beside the data folder";
    close(watch);
    EXPECT_TRUE(fs::is_directory(data.root() / "files"));
}

}  // namespace
