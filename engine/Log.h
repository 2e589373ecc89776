#pragma once
#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

// One line per write, to stderr and the log file; callable from any thread.
class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) {
        if (DebugEnabled()) Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    static bool DebugEnabled();
    static void SetDebugEnabled(bool on);
    static void SetEcho(bool toStderr);  // tests keep stderr quiet
    static void OpenFile(const std::filesystem::path& path);
    static void CloseFile();

    struct Line {
        LogLevel level;
        std::string text;
    };
    // Lines written since the last Capture call started; for tests and the driver.
    static void StartCapture();
    static std::vector<Line> TakeCaptured();
    static bool Contains(std::string_view fragment, LogLevel level);
    static bool Contains(std::string_view fragment);
};

}  // namespace engine
