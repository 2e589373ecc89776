#pragma once
#include <exception>
#include <string_view>

#include "game/monetization/runtime/Tag.h"

namespace game::monetization {

// A log sink of the services; called from the main thread and from the outside services'
// callback threads.
class ILoggerService {
public:
    virtual ~ILoggerService() = default;
    virtual void Log(Tag tag, std::string_view message) = 0;
    virtual void LogWarning(Tag tag, std::string_view message) = 0;
    virtual void LogError(Tag tag, std::string_view message) = 0;
    virtual void LogException(Tag tag, const std::exception& e) = 0;
};

}  // namespace game::monetization
