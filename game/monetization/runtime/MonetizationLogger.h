#pragma once
#include <string>

#include "game/monetization/runtime/ILoggerService.h"

namespace game::monetization {

// The device sink: forwards every line, formatted "[{0}] {1}", to the engine's log (plain
// lines at debug level, which the hidden logs switch turns on). Keeps no state.
class MonetizationLogger final : public ILoggerService {
public:
    static std::string Format(Tag tag, std::string_view message);

    void Log(Tag tag, std::string_view message) override;
    void LogWarning(Tag tag, std::string_view message) override;
    void LogError(Tag tag, std::string_view message) override;
    void LogException(Tag tag, const std::exception& e) override;
};

}  // namespace game::monetization
