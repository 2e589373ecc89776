/*
 * Builds the parameter objects for two analytics events and sends them.
 */
#include "game/frontend/FrontReports.h"

#include <string>

#include "engine/Log.h"
#include "game/monetization/MonetizationServices.h"

namespace game {

void FrontReports::ReportGameEvent(std::string_view scene, std::string_view selection, std::string_view levelState) {
    // Built from the inside out: "A", "B" and "C" give {"A": {"B": "C"}}.
    auto inner = monetization::AnalyticsParameters::object();
    inner[std::string(selection)] = std::string(levelState);
    auto parameters = monetization::AnalyticsParameters::object();
    parameters[std::string(scene)] = std::move(inner);
    MonetizationServices::Analytics::SendEvent("Velcrest", parameters);
}

void FrontReports::RamEvent(std::string_view ram) {
    engine::Log::Debug("keyValuePairs1");
    auto parameters = monetization::AnalyticsParameters::object();
    // The bucket is the key itself and its value stays empty, so a reader of the event has to look
    // at the key.
    parameters[std::string(ram)] = "";
    MonetizationServices::Analytics::SendEvent("Ram", parameters);
}

}  // namespace game
