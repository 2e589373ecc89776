/*
 * Checks that a process killed while writing loses no finished step. A forked child commits
 * numbered steps to a file and reports each one through a pipe; the parent kills it after a random
 * number of reports, reopens the file and compares. All rounds share one file, so each child goes
 * on from the step that survived.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/Log.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "platform/TempDir.h"

namespace {

constexpr int kKeysPerStep = 10;

// Gives -1 for a missing key or another type, so a new file starts at step 0.
int StoredInt(const engine::PreferenceStore& s, const std::string& key) {
    const engine::PrefValue* v = s.Find(key);
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : -1;
}

std::string TextOf(int step) { return "step '" + std::to_string(step) + "'; --"; }

// The child: step after step, every key gets the step's number, then the step commits and
// its number goes down the pipe. It runs until it is killed.
[[noreturn]] void WriteStepsForever(const std::filesystem::path& file, int reportFd) {
    engine::Log::SetEcho(false);
    auto store = engine::OpenSqlitePreferenceStore(file);
    for (int step = StoredInt(*store, "step") + 1;; ++step) {
        store->Set("step", step);
        for (int k = 0; k < kKeysPerStep; ++k) store->Set("key" + std::to_string(k), step);
        store->Set("text", TextOf(step));
        store->CommitStep();
        // Reported after the commit returns, so a number in the pipe stands for a finished step.
        // _exit ends the child without running the exit handlers it inherited from the test
        // process.
        if (write(reportFd, &step, sizeof step) != sizeof step) _exit(3);
    }
}

TEST(PrefsKill, EveryReopenHoldsEachStepFinishedBeforeTheKill) {
    engine::Log::SetEcho(false);
    TempDir dir;
    const auto file = dir / "prefs.db";
    // The fixed seed repeats the same report counts on each run, though the exact moment of the
    // kill still varies.
    std::mt19937 rng(20270101);
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteStepsForever(file, fds[1]);
        }
        // The parent must drop its copy of the write end, or its reads would wait forever once the
        // child is dead.
        close(fds[1]);
        int lastFinished = -1, got = 0;
        const int wanted = std::uniform_int_distribution<int>(1, 300)(rng);
        for (int i = 0; i < wanted && read(fds[0], &got, sizeof got) == sizeof got; ++i) lastFinished = got;
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so it cannot write while the file is reopened.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";
        while (read(fds[0], &got, sizeof got) == sizeof got) lastFinished = got;  // reported before it died
        close(fds[0]);

        engine::Log::StartCapture();
        auto store = engine::OpenSqlitePreferenceStore(file);
        EXPECT_TRUE(engine::Log::TakeCaptured().empty()) << "the store needed repair";
        const int step = StoredInt(*store, "step");
        // Every finished step is there; the one cut short is there whole or not at all.
        EXPECT_GE(step, lastFinished);
        // One more is allowed because the kill can fall between a commit and its report.
        EXPECT_LE(step, lastFinished + 1);
        // Every key must carry the same number; a mix would mean that a step was stored in part.
        for (int k = 0; k < kKeysPerStep; ++k) EXPECT_EQ(StoredInt(*store, "key" + std::to_string(k)), step);
        const engine::PrefValue* text = store->Find("text");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::get<std::string>(*text), TextOf(step));
    }
    engine::Log::SetEcho(true);
}

}  // namespace
