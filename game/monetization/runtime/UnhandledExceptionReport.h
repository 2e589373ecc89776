#pragma once
#include <exception>

namespace game::monetization {

// An exception that escaped a dispatched or delayed action, reported to AppMetrica.
void ReportUnhandledException(const std::exception& e);

}  // namespace game::monetization
