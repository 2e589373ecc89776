/*
 * Sends an exception to AppMetrica under its actual thrown type, found by typeid through the
 * reference, with its what() text.
 */
#include "game/monetization/runtime/UnhandledExceptionReport.h"

#include <typeinfo>

#include "platform/services/OutsideServices.h"

namespace game::monetization {

void ReportUnhandledException(const std::exception& e) {
    platform::services::OutsideServices::AppMetrica().ReportUnhandledException(typeid(e).name(), e.what());
}

}  // namespace game::monetization
