/*
 * Turns each message into one prefixed line and sends it to stderr, an optional file and an
 * optional in-memory capture. The switches and sinks sit together in a single LogState, and its
 * mutex is held whenever they are read or changed. The debug switch is a separate atomic, so a
 * silenced Debug call takes no lock and formats nothing. To capture, call StartCapture, let code
 * write, then ask Contains or empty the list with TakeCaptured.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool echo = true;
    bool capturing = false;
    std::vector<Log::Line> captured;
};

// Built on first use, so logging from another file's static initialiser still finds a constructed
// mutex.
LogState& State() {
    static LogState state;
    return state;
}

std::atomic<bool> gDebugEnabled{true};

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    // Formatted before the lock is taken, so threads wait for each other only during output.
    std::string line = fmt::format("{}{}\n", Prefix(level), text);
    std::lock_guard lock(s.mutex);
    if (s.echo) std::fwrite(line.data(), 1, line.size(), stderr);
    if (s.file) {
        std::fwrite(line.data(), 1, line.size(), s.file);
        // Flushed per line, so what was logged survives a crash of the process right after it.
        std::fflush(s.file);
    }
    // Captured text has neither prefix nor newline; the level is stored beside it.
    if (s.capturing) s.captured.push_back({level, std::string(text)});
}

bool Log::DebugEnabled() { return gDebugEnabled.load(std::memory_order_relaxed); }
void Log::SetDebugEnabled(bool on) { gDebugEnabled.store(on, std::memory_order_relaxed); }

void Log::SetEcho(bool toStderr) {
    std::lock_guard lock(State().mutex);
    State().echo = toStderr;
}

void Log::OpenFile(const std::filesystem::path& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // If the open fails, file is null and Write skips it.
    s.file = std::fopen(path.c_str(), "a");
}

void Log::CloseFile() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::StartCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.capturing = true;
    s.captured.clear();
}

std::vector<Log::Line> Log::TakeCaptured() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::vector<Line> out;
    // The swap empties the list but leaves capturing on, so later lines start a new batch.
    out.swap(s.captured);
    return out;
}

bool Log::Contains(std::string_view fragment, LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    for (auto& l : s.captured)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool Log::Contains(std::string_view fragment) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    for (auto& l : s.captured)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
