/*
 * Turns tagged messages into engine log lines at debug, warning or error level. Debug lines depend
 * on the engine's switch; warnings and errors are passed on without that check.
 */
#include "game/monetization/runtime/MonetizationLogger.h"

#include <fmt/format.h>

#include "engine/Log.h"

namespace game::monetization {

// The message is an argument, not part of the format, so braces in it are printed unchanged.
std::string MonetizationLogger::Format(Tag tag, std::string_view message) {
    return fmt::format("[{0}] {1}", TagName(tag), message);
}

void MonetizationLogger::Log(Tag tag, std::string_view message) {
    // Tested before Format, so a silenced line costs no string building here.
    if (engine::Log::DebugEnabled()) engine::Log::Write(engine::LogLevel::Debug, Format(tag, message));
}

void MonetizationLogger::LogWarning(Tag tag, std::string_view message) {
    engine::Log::Write(engine::LogLevel::Warning, Format(tag, message));
}

void MonetizationLogger::LogError(Tag tag, std::string_view message) {
    engine::Log::Write(engine::LogLevel::Error, Format(tag, message));
}

void MonetizationLogger::LogException(Tag tag, const std::exception& e) {
    // C++ exceptions carry no stack trace; the tag and the message say where it came from.
    LogError(tag, fmt::format("Exception > Message : {}, StackTrace : ", e.what()));
}

}  // namespace game::monetization
