/*
 * Front door for the services' log lines: plain calls hand their text straight to one shared sink,
 * and the formatting overloads build the text first and then take the same path.
 */
#pragma once
#include <exception>
#include <fmt/format.h>
#include <string_view>

#include "game/monetization/runtime/ILoggerService.h"

namespace game::monetization {

// The services' tagged logger: lines "[Tag] text". Safe from any thread.
//   Message::Log(Tag::UMP, "Updating consent form");   // [UMP] Updating consent form
class Message {
public:
    static void Log(Tag tag, std::string_view message) { sink().Log(tag, message); }
    static void LogWarning(Tag tag, std::string_view message) { sink().LogWarning(tag, message); }
    static void LogError(Tag tag, std::string_view message) { sink().LogError(tag, message); }
    static void LogException(Tag tag, const std::exception& e) { sink().LogException(tag, e); }

    // Chosen when format arguments are given; a lone string goes to the plain overload, so braces
    // in it print as they are. The text is built before the sink checks the level, so costly
    // arguments are paid for even with debug logs off. The view passed on lasts just for the call.
    template <class... A>
    static void Log(Tag tag, fmt::format_string<A...> f, A&&... a) {
        Log(tag, std::string_view(fmt::format(f, std::forward<A>(a)...)));
    }
    template <class... A>
    static void LogWarning(Tag tag, fmt::format_string<A...> f, A&&... a) {
        LogWarning(tag, std::string_view(fmt::format(f, std::forward<A>(a)...)));
    }
    template <class... A>
    static void LogError(Tag tag, fmt::format_string<A...> f, A&&... a) {
        LogError(tag, std::string_view(fmt::format(f, std::forward<A>(a)...)));
    }

private:
    static ILoggerService& sink();
};

}  // namespace game::monetization
