#pragma once
#include <nlohmann/json.hpp>

namespace game::monetization {

// A parameter map of an analytics event: text keys in the order they were added; values are
// numbers, text, booleans or nested maps. A null value stands for a missing map.
//   AnalyticsParameters p{{"MainSelection", {{"MultiPlayermode", "LevelStart"}}}};
using AnalyticsParameters = nlohmann::ordered_json;

}  // namespace game::monetization
