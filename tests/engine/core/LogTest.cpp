/*
 * Checks that log lines arrive whole and prefixed, both in a file and in the captured messages.
 * The log is process-wide state, so the fixture sets it up before each test and turns echo and
 * debug output back on afterwards.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::LogLevel;

class LogFile : public ::testing::Test {
protected:
    // The process id in the name keeps test processes running side by side out of each other's
    // file.
    LogFile() : path(fs::temp_directory_path() / ("sorvenna_log_" + std::to_string(::getpid()) + ".txt")) {
        fs::remove(path);
        Log::SetEcho(false);
        Log::StartCapture();
        Log::OpenFile(path);
    }
    ~LogFile() override {
        Log::CloseFile();
        Log::SetEcho(true);
        Log::SetDebugEnabled(true);
        fs::remove(path);
    }
    std::vector<std::string> Lines() {
        // The file is closed before it is read so that buffered lines are on disk; log calls meant
        // for the check must come before this.
        Log::CloseFile();
        std::ifstream in(path);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    fs::path path;
};

TEST_F(LogFile, LevelsArePrefixedAndTheDebugLevelHasASwitch) {
    Log::Debug("shown {}", 1);
    Log::SetDebugEnabled(false);
    Log::Debug("hidden {}", 2);
    Log::Warning("careful {}", "now");
    Log::Error("broken {:.1f}", 2.5);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"shown 1", "warning: careful now", "error: broken 2.5"}));
    EXPECT_TRUE(Log::Contains("broken 2.5", LogLevel::Error));
    EXPECT_FALSE(Log::Contains("careful", LogLevel::Error));
    EXPECT_FALSE(Log::Contains("hidden"));
}

TEST_F(LogFile, ThreadedWritersKeepEveryLineWhole) {
    constexpr int kThreads = 4, kLines = 200;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back([t] {
            // The fixed prefix and the tail of 40 x's mark both ends of a line, so two mixed
            // writes would break one of them.
            for (int i = 0; i < kLines; ++i) Log::Warning("writer {} line {} {}", t, i, std::string(40, 'x'));
        });
    for (auto& w : writers) w.join();
    auto lines = Lines();
    ASSERT_EQ(lines.size(), size_t(kThreads * kLines));
    for (const auto& l : lines) {
        EXPECT_EQ(l.rfind("warning: writer ", 0), 0u) << l;
        EXPECT_EQ(l.substr(l.size() - 40), std::string(40, 'x')) << l;
    }
    EXPECT_EQ(Log::TakeCaptured().size(), size_t(kThreads * kLines));
}

}  // namespace
